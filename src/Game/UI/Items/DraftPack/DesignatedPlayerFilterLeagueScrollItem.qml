import Vexo

EmblemChoiceRow {
    Script { type: "DesignatedPlayerFilterLeagueScrollItem" }
}
