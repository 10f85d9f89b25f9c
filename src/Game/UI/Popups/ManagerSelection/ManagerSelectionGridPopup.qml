import Vexo

SheetFrame {
    titleKey: "$MANAGERSYSTEM_APPOINT_FORMATION"
    tall: true

    Script { type: "ManagerSelectionGridPopup" }

    GridAdaptiveScroll { id: grid; itemTemplate: Component { ManagerSelectionGridScrollItem {} } }
}
