import Vexo
import QtQuick.Layouts

Pressable {
    id: slot

    property alias key: caption.key
    property int size: 204
    // Set by code.
    property bool active
    property bool isEmpty: true

    Layout.fillWidth: true
    implicitWidth: size
    implicitHeight: size + 56

    Script { type: "JerseySelectionSlot" }

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: slot.size
        height: slot.size
        radius: width / 2
        color: Theme.wash(Theme.background, slot.pressed ? 0.25 : 0.45)

        Picture {
            anchors { fill: parent; margins: -14 }
            source: "slot_ring"
            color: Theme.accent
            visible: slot.active

            // Turns to show which slot a tap on a kit fills, then rests, so that the screen is not redrawn for ever.
            NumberAnimation on rotation { from: 0; to: 180; duration: 1500; easing.type: Easing.InOutQuad; loops: 2; running: slot.active && slot.visible }
        }
        Picture { id: jerseyImage; anchors { fill: parent; margins: slot.size / 7 } visible: !slot.isEmpty }
        Icon { anchors.centerIn: parent; name: "add"; size: 80; color: slot.active ? Theme.accent : Theme.muted; visible: slot.isEmpty }
    }
    Overline {
        id: caption
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        centered: true
        color: slot.active ? Theme.accent : Theme.wash(Theme.text, 0.7)
    }
}
