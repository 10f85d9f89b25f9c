import Vexo

SheetFrame {
    Script {
        type: "TeamTacticsListPopup"
        property Component option: DropdownOption { implicitHeight: 120; padding: Theme.gapLarge; color: Theme.raised; label.size: Theme.fontBody }
    }

    ScrollColumn { id: list; spacing: Theme.gapSmall }
}
