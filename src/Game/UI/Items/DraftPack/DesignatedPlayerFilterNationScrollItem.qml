import Vexo

EmblemChoiceRow {
    Script { type: "DesignatedPlayerFilterNationScrollItem" }
}
