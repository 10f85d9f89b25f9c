import Vexo
import QtQuick.Layouts

// An icon, or whatever else it holds, in the middle of soft rings.
Item {
    id: halo

    property alias icon: icon.name
    property color tint: Theme.accent
    readonly property real diameter: Math.min(height, 640)

    Layout.fillWidth: true
    Layout.fillHeight: true
    implicitHeight: 300

    Repeater {
        model: [1, 0.8, 0.6]

        Rectangle {
            anchors.centerIn: parent
            width: halo.diameter * modelData
            height: width
            radius: width / 2
            color: Theme.wash(halo.tint, 0.06)
            border { width: 2; color: Theme.wash(halo.tint, 0.14) }
        }
    }
    Icon { id: icon; anchors.centerIn: parent; size: halo.diameter * 0.36; color: halo.tint }
}
