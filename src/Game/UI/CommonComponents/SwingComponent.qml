import Vexo
import QtQuick.Layouts

// A window on a row of items. It asks for their width; cap that with `Layout.maximumWidth` or `Layout.fillWidth`.
Item {
    id: window

    default property alias content: row.data
    property bool centered
    property real offset
    readonly property int overflow: Math.max(row.implicitWidth - width, 0)

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight
    clip: overflow > 0

    Script { type: "SwingComponent" }

    Row {
        id: row
        x: window.centered && !window.overflow ? (window.width - width) / 2 : -window.offset
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.gapSmall
    }
}
