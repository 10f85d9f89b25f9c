import Vexo
import QtQuick.Layouts

// An entry of a menu: icon, title, and a line of detail that takes no room while it is empty.
CardButton {
    property alias icon: tile.name
    property alias label: label
    property alias key: label.key
    property alias text: label.text
    property alias detail: detail

    Layout.preferredWidth: 320

    IconTile { id: tile }
    ColumnLayout {
        spacing: 4

        Label { id: label; Layout.fillWidth: true; size: Theme.fontButton; weight: Font.Bold }
        Caption { id: detail; Layout.fillWidth: true; visible: text !== "" }
    }
}
