import Vexo

// A card of an agent's result: a player, an amount of a currency, or an item.
Item {
    id: element

    width: 310
    height: 432

    Script { type: "AgentSystemResultCarouselItem" }

    OpeningBurst { anchors.centerIn: parent; width: parent.width * 1.4; height: width; glow: 0.45 }
    PlayerCardContainer { id: playerCardContainer; anchors.fill: parent }
    CurrencyItemResultCard { id: currencyCard; anchors.centerIn: parent }
    Rectangle {
        anchors.centerIn: parent
        width: 290
        height: 330
        radius: Theme.radiusLarge
        color: Theme.raised
        border { color: Theme.gold; width: Theme.stroke }
        visible: icon.visible
    }
    Picture { id: icon; anchors.centerIn: parent; width: 250; height: 290 }
    Item { id: gestureComponent; anchors.fill: parent }
    Rectangle {
        id: duplicatesTextParent
        anchors { right: parent.right; top: parent.top; margins: Theme.gapSmall }
        width: duplicatesText.implicitWidth + 2 * Theme.gapSmall
        height: 56
        radius: height / 2
        color: Theme.gold

        Label { id: duplicatesText; anchors.centerIn: parent; color: Theme.ink; weight: Font.Bold }
    }
    Icon {
        id: selectionArrow
        name: "arrow_drop_up"
        color: Theme.gold
        anchors { top: parent.bottom; horizontalCenter: parent.horizontalCenter }
    }
}
