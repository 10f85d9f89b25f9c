import Vexo

EmblemChoiceRow {
    Script { type: "DraftPackLeagueRow" }
}
