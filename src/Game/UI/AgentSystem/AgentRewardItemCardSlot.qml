import Vexo

// One reward of a special request.
Item {
    implicitWidth: 300
    implicitHeight: 420

    Script { type: "AgentRewardItemCardSlot" }

    Rectangle { id: shadow; anchors { fill: parent; margins: -8 } radius: Theme.radius; color: Theme.raised }
    PlayerCardContainer { id: playerCard; anchors.fill: parent }
    Picture { id: itemIcon; anchors { fill: parent; margins: 48 } }
}
