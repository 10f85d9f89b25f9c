import Vexo

SheetFrame {
    tall: true

    Script { type: "ManagerSelectionCustomizableListPopup" }

    AdaptiveScroll { id: list; itemTemplate: Component { ManagerSelectionPopupScrollItem {} } }
}
