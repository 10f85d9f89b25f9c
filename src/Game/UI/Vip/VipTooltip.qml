import Vexo
import QtQuick.Layouts

// A grade's benefits over the page; the next tap anywhere closes it.
Item {
    anchors.fill: parent
    z: 10

    Script {
        type: "VipTooltip"
        property Item mainLayoutElement: column
        property Item containerRect: panel
    }

    Rectangle {
        id: panel
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        height: column.implicitHeight + 2 * Theme.gap
        radius: Theme.radiusSmall
        color: Theme.raised
        border { width: 2; color: Theme.gold }

        ColumnLayout {
            id: column
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap }
            spacing: Theme.gapSmall

            Heading { id: title; Layout.fillWidth: true; color: Theme.gold }
            Paragraph { id: description; Layout.fillWidth: true; size: Theme.fontSmall }
        }
    }
}
