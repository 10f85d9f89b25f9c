import Vexo

Rectangle {
    implicitWidth: 104
    implicitHeight: implicitWidth
    radius: Theme.radiusSmall
    color: Theme.raised

    Script { type: "RewardItem" }

    Picture { id: image; anchors { fill: parent; margins: parent.width / 14 } }
}
