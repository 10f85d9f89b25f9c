import Vexo
import QtQuick.Layouts

// One slot of a tactics dropdown.
CardButton {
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
