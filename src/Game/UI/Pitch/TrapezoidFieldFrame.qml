import Vexo
import QtQuick.Layouts

// What the two kinds of pitch have in common.
Item {
    property real topFieldWidth: width * 0.8
    // Grass beyond the far edge and the sides of the offsets, in units: room for what stands over a spot there.
    property real farVerge
    property real sideVerge
    property alias grass: grass
    readonly property point pivot: Qt.point(0, 0)

    Layout.fillWidth: true
    Layout.fillHeight: true

    Drawing {
        id: grass
        anchors { fill: parent; topMargin: -farVerge; leftMargin: -sideVerge; rightMargin: -sideVerge }
        z: -2
    }
}
