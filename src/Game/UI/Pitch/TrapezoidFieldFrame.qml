import Vexo
import QtQuick.Layouts

// What the two kinds of pitch have in common.
Item {
    property real topFieldWidth: width * 0.8
    property alias grass: grass
    readonly property point pivot: Qt.point(0, 0)

    Layout.fillWidth: true
    Layout.fillHeight: true

    Drawing { id: grass; anchors.fill: parent; z: -2 }
}
