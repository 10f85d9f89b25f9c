import Vexo
import QtQuick.Layouts

// A setting: its label on the left, an on-off switch on the right.
Checkable {
    id: control

    property alias label: label
    property alias key: label.key
    property alias text: label.text
    property bool animated: true

    Layout.fillWidth: label.text !== ""
    implicitWidth: track.width + (label.text ? Theme.gap + label.implicitWidth : 0)
    implicitHeight: 96
    opacity: interactable ? 1 : Theme.disabledOpacity

    Label {
        id: label
        anchors { left: parent.left; right: track.left; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
    }
    Rectangle {
        id: track
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        width: 124
        height: 72
        radius: 36
        color: control.isOn ? Theme.accent : Theme.line

        Rectangle {
            x: control.isOn ? 60 : 8
            y: 8
            width: 56
            height: 56
            radius: 28
            scale: control.pressed ? 0.9 : 1
            color: Theme.text

            Behavior on x { enabled: control.animated; NumberAnimation { duration: Theme.quick; easing.type: Easing.OutCubic } }
        }
    }
}
