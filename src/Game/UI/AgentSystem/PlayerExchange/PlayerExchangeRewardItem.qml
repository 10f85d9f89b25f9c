import Vexo

Rectangle {
    implicitWidth: 72
    implicitHeight: 72
    radius: Theme.radiusSmall
    color: Theme.raised

    Script { type: "PlayerExchangeRewardItem" }

    Pressable { id: hintButton; anchors.fill: parent }
    Picture { id: image; anchors { fill: parent; margins: 6 } }
    Rectangle {
        id: countContainer
        anchors { right: parent.right; bottom: parent.bottom }
        width: countText.implicitWidth + 12
        height: 30
        radius: Theme.radiusSmall
        color: Theme.scrim
        Label { id: countText; anchors.centerIn: parent; size: Theme.fontCaption; weight: Font.Bold }
    }
}
