import Vexo

EmblemChoiceRow {
    Script { type: "ManagerSelectionPopupScrollItem" }
}
