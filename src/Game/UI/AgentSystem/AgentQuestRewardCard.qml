import Vexo

Rectangle {
    implicitWidth: 196
    implicitHeight: 268
    radius: Theme.radiusSmall
    color: Theme.raised

    Script { type: "AgentQuestRewardCard" }

    Icon { id: emptyItemRewardParentTransform; anchors.centerIn: parent; name: "help"; size: 96; color: Theme.faint }
    // The card's point and corners stay inside the frame's rounded edge.
    PlayerCardContainer { id: playerCard; anchors { fill: parent; margins: Theme.gapSmall } }
    Picture { id: rewardItemImage; anchors { fill: parent; margins: 24 } }
    Rectangle {
        id: timerParentTransform
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 56
        radius: Theme.radiusSmall
        color: Theme.scrim

        HStack {
            anchors.centerIn: parent
            spacing: 4
            Icon { name: "schedule"; size: Theme.fontBody; color: Theme.gold }
            Label { id: timerText; size: Theme.fontCaption; weight: Font.Bold; color: Theme.gold }
        }
    }
}
