import Vexo

DropdownFrame {
    property bool allowSavingOnServer: true
    // A slot plays its own formation, so the list names it beside each slot: choosing one changes the formation.
    property bool showsFormationName
    // Where the button is too narrow for both, it names the slot alone.
    property bool buttonShowsFormationName: true

    icon: "tune"
    dropdown.maximumHeight: 1120
    itemTemplate: Component { TacticScrollItem {} }

    Script { type: "TacticsDropdownController" }
}
