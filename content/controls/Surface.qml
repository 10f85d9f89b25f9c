import Vexo

// The face of a button or toggle: it dips when the control is pressed and dims when it is disabled.
Rectangle {
    property Pressable control: parent

    anchors.fill: parent
    radius: Theme.radius
    color: Theme.card
    opacity: control.interactable ? 1 : Theme.disabledOpacity
    scale: control.pressed ? 1 - 16 / Math.max(width, 200) : 1

    Behavior on scale { NumberAnimation { duration: Theme.quick; easing.type: Easing.OutCubic } }

    Rectangle {
        anchors.fill: parent
        radius: parent.radius
        color: Theme.wash(Theme.text, 0.1)
        visible: parent.control.pressed
    }
}
