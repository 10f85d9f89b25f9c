import Vexo

Rectangle {
    id: display

    property int size: 52

    implicitWidth: size
    implicitHeight: size
    radius: size / 2
    color: Theme.background

    Script { type: "PlayerLevelDisplay" }

    Picture { anchors.fill: parent; source: "ring"; color: Theme.faint }
    Picture { id: expBar; anchors.fill: parent; source: "ring"; color: Theme.accent; fillMethod: Picture.Radial }
    Label { id: level; anchors.centerIn: parent; size: display.size * 0.54; weight: Font.Bold }
}
