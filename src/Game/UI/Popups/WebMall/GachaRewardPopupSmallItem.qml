import Vexo

// One prize among many.
Rectangle {
    id: cell

    // Set by code.
    property bool isCurrency

    Script { type: "GachaRewardPopupItem" }

    implicitWidth: 156
    implicitHeight: 156
    radius: Theme.radiusSmall
    color: Theme.card

    Picture { id: itemImage; anchors { fill: parent; margins: Theme.gapSmall } }
    HStack {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 4 }
        spacing: Theme.gapSmall

        CurrencyIcon { id: currencyIcon; currency: ""; size: 28; visible: cell.isCurrency }
        CurrencyValueDisplay { id: currencyDisplay; size: Theme.fontCaption }
        Label { id: itemCount; size: Theme.fontCaption; weight: Font.Bold; visible: !cell.isCurrency }
    }
}
