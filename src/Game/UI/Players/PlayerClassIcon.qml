import Vexo

Item {
    id: animatedIconsParent

    property int size: 44

    implicitWidth: size * 1.25
    implicitHeight: size

    Script { type: "PlayerClassIcon" }

    Picture { id: classImage; anchors.fill: parent }
}
