import Vexo

DropdownFrame {
    icon: "tune"
    dropdown.maximumHeight: 1120
    itemTemplate: Component { TacticScrollItem {} }

    Script { type: "TeamInfoTacticsDropdown" }
}
