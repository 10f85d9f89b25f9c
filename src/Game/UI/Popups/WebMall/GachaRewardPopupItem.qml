import Vexo

// The one prize of a single draw, large.
Rectangle {
    id: cell

    // Set by code.
    property bool isCurrency

    Script { type: "GachaRewardPopupItem" }

    implicitWidth: 360
    implicitHeight: 360
    radius: Theme.radius
    color: Theme.card

    Picture { id: itemImage; anchors { fill: parent; margins: Theme.gapLarge } }
    HStack {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.gapSmall }
        spacing: Theme.gapSmall

        CurrencyIcon { id: currencyIcon; currency: ""; size: 44; visible: cell.isCurrency }
        CurrencyValueDisplay { id: currencyDisplay; size: Theme.fontHeading }
        Label { id: itemCount; size: Theme.fontHeading; weight: Font.Bold; visible: !cell.isCurrency }
    }
}
