import Vexo
import QtQuick.Layouts

// A choice of a dropdown, ticked while selected; or, with `confirms`, the row that applies the choices ticked above it,
// which looks like the primary button that it is.
CardButton {
    id: option

    property alias label: label
    // Set by code.
    property bool confirms

    padding: Theme.gap
    spacing: Theme.gapSmall
    implicitHeight: 104
    color: confirms ? Theme.accent : "transparent"

    Script { type: "DropdownOption" }

    Label {
        id: label
        Layout.fillWidth: true
        size: Theme.fontSmall
        weight: option.confirms ? Font.Bold : Font.DemiBold
        centered: option.confirms
        color: option.confirms ? Theme.ink : option.selected ? Theme.accent : Theme.text
    }
    Icon { name: "check"; size: 44; color: Theme.accent; visible: option.selected && !option.confirms }
}
