import Vexo
import QtQuick.Layouts

CardButton {
    id: option

    property alias label: label
    // The row that applies the ticks above it, drawn as the button it is rather than as one more choice.
    property bool confirms

    padding: Theme.gap
    spacing: Theme.gapSmall
    implicitHeight: 104
    color: confirms ? Theme.accent : "transparent"

    Script { type: "DropdownOption" }

    Label {
        id: label
        Layout.fillWidth: true
        centered: option.confirms
        size: Theme.fontSmall
        weight: option.confirms ? Font.Bold : Font.DemiBold
        color: option.confirms ? Theme.ink : option.selected ? Theme.accent : Theme.text
    }
    Icon { name: "check"; size: 44; color: Theme.accent; visible: option.selected && !option.confirms }
}
