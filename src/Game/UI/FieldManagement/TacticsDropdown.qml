import Vexo

DropdownFrame {
    property bool allowSavingOnServer: true
    // A slot plays its own formation, so the list names it beside each slot: choosing one changes the formation.
    property bool showsFormationName
    // Where the button is too narrow for both, it names the slot alone.
    property bool buttonShowsFormationName: true

    icon: "tune"
    dropdown.maximumHeight: 1120
    itemTemplate: CardButton {
        id: row

        padding: Theme.gap
        spacing: Theme.gap
        implicitHeight: 104
        color: "transparent"

        Script { type: "TacticScrollItem" }

        Label { id: label; Layout.fillWidth: true; size: Theme.fontSmall; weight: Font.DemiBold; color: row.selected ? Theme.accent : Theme.text }
        Caption { id: formation }
        Icon { name: "check"; size: 44; color: Theme.accent; opacity: row.selected ? 1 : 0 }
    }

    Script { type: "TacticsDropdownController" }
}
