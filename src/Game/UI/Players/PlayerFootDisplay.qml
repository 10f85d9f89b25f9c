import Vexo

Row {
    spacing: 4
    bottomPadding: 10

    Script { type: "PlayerFootDisplay" }

    Foot { id: leftFoot; source: "foot_left" }
    Foot { id: rightFoot; source: "foot_right" }

    component Foot: Picture {
        property int ability
        property bool preferred

        width: 52
        height: 88
        color: ability === 5 ? Theme.accent : Theme.muted

        Label { y: 10; width: parent.width; centered: true; size: Theme.fontSmall; weight: Font.ExtraBold; color: Theme.ink; text: parent.ability || "" }
        Rectangle { x: 14; y: parent.height + 4; width: 24; height: 6; radius: 3; color: Theme.gold; visible: parent.preferred }
    }
}
