import Vexo

EmblemChoiceRow {
    Script { type: "DesignatedPlayerFilterClubScrollItem" }
}
