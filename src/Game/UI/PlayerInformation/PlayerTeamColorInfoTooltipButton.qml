import Vexo

Pressable {
    id: button

    // Set by code.
    property bool selected

    implicitWidth: text.implicitWidth + 64
    implicitHeight: 88

    Script { type: "PlayerTeamColorInfoTooltipButton" }

    Surface {
        radius: Theme.radiusSmall
        color: button.selected ? Theme.accent : Theme.raised

        Label {
            id: text
            anchors.centerIn: parent
            size: Theme.fontSmall
            weight: Font.Bold
            color: button.selected ? Theme.ink : Theme.text
        }
    }
}
