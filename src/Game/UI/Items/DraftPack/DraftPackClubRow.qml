import Vexo

EmblemChoiceRow {
    Script { type: "DraftPackClubRow" }
}
