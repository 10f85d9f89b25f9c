import Vexo

SheetFrame {
    titleKey: "$MANAGERSYSTEM_APPOINT_FORMATION"
    tall: true

    Script { type: "ManagerSelectionGridPopup" }

    GridAdaptiveScroll { id: grid; itemsPerGroup: 2; itemTemplate: Component { ManagerSelectionGridScrollItem {} } }
}
