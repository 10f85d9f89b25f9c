import Vexo
import QtQuick.Layouts

// A row of `TabFace`s or `TabButton`s on a line.
Item {
    default property alias tabs: row.data
    property alias row: row

    Layout.fillWidth: true
    implicitHeight: Math.max(row.implicitHeight, Theme.touch)

    Divider { width: parent.width; anchors.bottom: parent.bottom }
    RowLayout { id: row; anchors.fill: parent; spacing: 0 }
}
