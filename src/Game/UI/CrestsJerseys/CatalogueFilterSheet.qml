import Vexo

SheetFrame {
    property alias list: list

    tall: true

    AdaptiveScroll { id: list; itemTemplate: Component { ManagerSelectionPopupScrollItem {} } }
}
