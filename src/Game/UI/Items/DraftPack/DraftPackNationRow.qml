import Vexo

EmblemChoiceRow {
    Script { type: "DraftPackNationRow" }
}
