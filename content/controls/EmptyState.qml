import Vexo
import QtQuick.Layouts

// Stands in for a list with nothing in it.
Item {
    property alias icon: tile.name
    property alias label: label
    property alias key: label.key
    property alias detailKey: detail.key

    Layout.fillWidth: true
    Layout.fillHeight: true
    implicitHeight: column.implicitHeight + 2 * Theme.margin

    VStack {
        id: column
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.margin

        IconTile { id: tile; Layout.alignment: Qt.AlignHCenter; name: "inbox"; size: 168; tint: Theme.muted }
        Paragraph { id: label; centered: true; size: Theme.fontButton; weight: Font.DemiBold }
        Paragraph { id: detail; centered: true; size: Theme.fontSmall; color: Theme.muted; visible: text !== "" }
    }
}
