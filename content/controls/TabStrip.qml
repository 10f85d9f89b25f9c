import Vexo
import QtQuick.Layouts

// A row of `TabFace`s or `TabButton`s on a line.
Item {
    id: strip

    default property alias tabs: row.data
    property alias row: row
    // A row of pills, which show the choice by their fill, stands without the line under it.
    property bool divided: true

    Layout.fillWidth: true
    implicitHeight: Math.max(row.implicitHeight, Theme.touch)

    Divider { width: parent.width; anchors.bottom: parent.bottom; visible: strip.divided }
    RowLayout { id: row; anchors.fill: parent; spacing: 0 }
}
