import Vexo

Pressable {
    implicitWidth: 236
    implicitHeight: 324

    Script { type: "PlayerExchangeResultItem" }

    PlayerCardContainer { id: playerCard; anchors.fill: parent }
    Rectangle {
        id: itemContainer
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.raised
        Picture { id: itemImage; anchors { centerIn: parent } width: 180; height: 180 }
        Label { id: countText; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.gap } weight: Font.Bold }
    }
}
