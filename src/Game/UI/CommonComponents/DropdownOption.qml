import Vexo
import QtQuick.Layouts

CardButton {
    id: option

    property alias label: label

    padding: Theme.gap
    spacing: Theme.gapSmall
    implicitHeight: 104
    color: "transparent"

    Script { type: "DropdownOption" }

    Label { id: label; Layout.fillWidth: true; size: Theme.fontSmall; weight: Font.DemiBold; color: option.selected ? Theme.accent : Theme.text }
    Icon { name: "check"; size: 44; color: Theme.accent; visible: option.selected }
}
