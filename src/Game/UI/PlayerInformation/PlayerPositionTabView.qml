import Vexo

// One tab of the strip over a card's numbers.
Pressable {
    id: button

    // Set by code.
    property bool selected

    implicitWidth: Math.max(tabText.implicitWidth + 56, 112)
    implicitHeight: 80

    Script { type: "PlayerPositionTabView" }

    Surface {
        radius: Theme.radiusSmall
        color: button.selected ? Theme.accent : Theme.raised

        Label {
            id: tabText
            anchors.centerIn: parent
            size: Theme.fontSmall
            weight: Font.Bold
            color: button.selected ? Theme.ink : Theme.text
        }
    }
}
