import Vexo

// With `enabled: false` taps pass through to whatever holds it.
Pressable {
    id: badge

    property bool selected
    property bool dimmable: true

    implicitWidth: 139
    implicitHeight: 80
    opacity: interactable || !dimmable ? 1 : Theme.disabledOpacity
    scale: pressed ? 0.94 : 1

    Script { type: "Grade2" }

    Picture { id: background; anchors.fill: parent }
    Picture { id: level; anchors.fill: parent }
    Rectangle {
        anchors.centerIn: parent
        width: Math.min(parent.width, parent.height * 104 / 60) + 20
        height: Math.min(parent.height, parent.width * 60 / 104) + 20
        radius: height * 0.3
        color: "transparent"
        border { width: 5; color: Theme.accent }
        visible: badge.selected
    }
}
