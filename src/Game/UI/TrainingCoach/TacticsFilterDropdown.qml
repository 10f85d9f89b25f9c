import Vexo
import QtQuick.Layouts

// The tactic under which the players are placed: the squad's saved tactics, chosen for the view alone.
DropdownFrame {
    icon: "tune"
    dropdown.maximumHeight: 1120
    // A squad has at most ten tactics.
    spareItemCount: 10
    itemTemplate: CardButton {
        id: row

        padding: Theme.gap
        spacing: Theme.gap
        implicitHeight: 104
        color: "transparent"

        Script { type: "TacticScrollItem" }

        Label { id: label; Layout.fillWidth: true; size: Theme.fontSmall; weight: Font.DemiBold; color: row.selected ? Theme.accent : Theme.text }
        Caption { id: formation; visible: false }
        Icon { name: "check"; size: 44; color: Theme.accent; opacity: row.selected ? 1 : 0 }
    }

    Script { type: "TacticsFilterDropdownController" }
}
