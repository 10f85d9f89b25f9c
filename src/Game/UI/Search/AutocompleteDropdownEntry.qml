import Vexo
import QtQuick.Layouts

CardButton {
    padding: Theme.gap
    spacing: Theme.gap
    implicitHeight: 104
    color: "transparent"

    Script { type: "AutocompleteDropdownEntry" }

    Icon { name: "search"; size: 44; color: Theme.muted }
    Label { id: label; Layout.fillWidth: true }
}
