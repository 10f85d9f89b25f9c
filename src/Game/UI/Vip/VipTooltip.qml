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

    // The card of the other hints.
    FloatingPanel {
        id: panel
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        height: column.implicitHeight + 2 * Theme.gapLarge

        ColumnLayout {
            id: column
            anchors { left: parent.left; right: parent.right; top: parent.top; leftMargin: Theme.padding; rightMargin: Theme.padding; topMargin: Theme.gapLarge }
            spacing: 18

            Paragraph { id: title; Layout.fillWidth: true; weight: Font.Bold }
            Divider {}
            Paragraph { id: description; Layout.fillWidth: true; size: Theme.fontSmall; color: Theme.muted }
        }
    }
}
