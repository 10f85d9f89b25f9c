import Vexo
import QtQuick.Layouts

// A row of a popular list: its place, the card, its price and what made it popular. Selected, it shows the card's
// buttons. The searched and the rising lists give the base price, which the sellers need not ask, so their rows say so.
Item {
    Layout.fillWidth: true
    implicitHeight: row.implicitHeight

    Script { type: "PopularPlayersPopupPlayerListItem" }

Card {
    id: row

    width: parent.width
    padding: Theme.gap
    spacing: Theme.gapSmall
    color: Theme.raised

    Item {
        Layout.fillWidth: true
        implicitHeight: line.implicitHeight

        Pressable { id: rowButton; anchors.fill: parent }
        HStack {
            id: line
            anchors.fill: parent
            spacing: Theme.gap

            // Room for the tenth place.
            Label { id: indexText; Layout.preferredWidth: 64; size: Theme.fontHeading; weight: Font.Bold; color: Theme.muted }
            PlayerSummary { id: summary; showsSalary: false; Layout.preferredWidth: 0; Layout.minimumWidth: 0 }
            VStack {
                Layout.fillWidth: false
                spacing: 0

                CurrencyDisplay { id: priceDisplay; Layout.alignment: Qt.AlignRight; currency: "Bp"; size: Theme.fontBody }
                Caption { id: priceKind; key: "$M_TM_SEARCH_RESULT_NOT_ON_SALE"; Layout.alignment: Qt.AlignRight; visible: false }
                HStack {
                    id: searchCounter
                    Layout.alignment: Qt.AlignRight
                    Layout.fillWidth: false

                    Label { id: searchCounterText; size: Theme.fontCaption; color: Theme.muted }
                }
                GradeIcon { id: craftingLevel; Layout.alignment: Qt.AlignRight }
                HStack {
                    id: weeklyUprate
                    Layout.alignment: Qt.AlignRight
                    Layout.fillWidth: false
                    spacing: 0

                    RiseMark {}
                    Label { id: weeklyUprateText; size: Theme.fontCaption; weight: Font.DemiBold; color: Theme.accent }
                }
                HStack {
                    Layout.alignment: Qt.AlignRight
                    Layout.fillWidth: false
                    spacing: 0

                    RiseMark { visible: weeklyPriceDisplay.visible }
                    CurrencyDisplay { id: weeklyPriceDisplay; size: Theme.fontCaption; color: Theme.accent; icon.visible: false }
                }
            }
        }
    }
    HStack {
        id: selectedButtons
        spacing: Theme.gapSmall
        visible: false

        FavoritePlayerIndicator { id: favorite }
        // Their whole labels, and the buy button takes what room is left.
        SecondaryButton { id: infoButton; key: "$M_TRANSFER_MARKET_PLAYER_INFO"; compact: true; color: Theme.card }
        SecondaryButton { id: compareButton; key: "$M_TRANSFER_MARKET_COMPARE"; compact: true; color: Theme.card }
        // A row's actions are all of a kind, as in the search results.
        SecondaryButton { id: buyButton; key: "$M_TRANSFER_MARKET_BUY"; icon: "shopping_cart"; compact: true; Layout.fillWidth: true; color: Theme.card }
    }
}
    Rectangle { id: inactiveOverlay; anchors.fill: parent; radius: Theme.radius; color: Theme.scrim; visible: false }
}
