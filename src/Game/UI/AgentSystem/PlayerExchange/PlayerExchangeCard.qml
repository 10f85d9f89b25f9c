import Vexo

Item {
    implicitWidth: 236
    implicitHeight: 324

    Script { type: "PlayerExchangeCard" }

    Rectangle {
        id: emptyContainer
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.raised
        border { width: Theme.stroke; color: Theme.line }
        Icon { anchors.centerIn: parent; name: "person_add"; size: 96; color: Theme.faint }
    }
    Item {
        id: cardContainer
        anchors.fill: parent
        PlayerCardContainer { id: card; anchors.fill: parent }
    }
}
