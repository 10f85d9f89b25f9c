import Vexo
import QtQuick.Layouts

// One card's copies at one price: the book or the graph, the limits, the price and how many.
VStack {
    // The reason that a sale cannot be placed takes its room from the gaps.
    spacing: refusalMessage.visible ? Theme.gapSmall : Theme.gap

    Script { type: "TransferMarketOrderIndividualSellTab" }

    TransferMarketOrderPlayerInfo { id: playerInfo; Layout.fillWidth: true; cardHeight: 220 }
    HStack {
        Layout.fillWidth: true

        TabNavigation {
            id: tabs
            Layout.fillWidth: true

            TabButton { id: orderListTab; key: "$M_TRANSFER_MARKET_ORDERBOOK" }
            TabButton { id: priceGraphTab; key: "$M_TRANSFER_MARKET_PRICE_GRAPH" }
        }
        TextButton { id: playerCraftInfoButton; key: "$M_TRANSFER_MARKET_CRAFT_INFO_BUTTON"; icon: "stacked_bar_chart"; compact: true }
    }
    Card {
        id: orderListContent
        padding: Theme.gap

        TransferMarketOrdersList { id: ordersList; Layout.fillWidth: true }
    }
    PriceGraphContainer { id: priceGraphContainer; Layout.fillWidth: true; graphHeight: 300; showsHint: false; visible: false }
    TransferMarketOrderPriceInfo { id: priceInfo; Layout.fillWidth: true }
    Card {
        id: combinedSellPrice
        padding: Theme.gap
        spacing: Theme.gapSmall

        Script {
            type: "TransferMarketOrderCombinedSellPriceDisplay"
            property Item ordersList: ordersList
            property Item priceInfo: priceInfo
            property Item priceInputButton: priceInputButton
            property Item priceDisplay: priceDisplay
            property Item convertedPrice: convertedPrice
        }

        HStack {
            spacing: Theme.gap

            VStack {
                Layout.fillWidth: true
                spacing: 0

                HStack {
                    Caption { key: "$M_TRANSFER_MARKET_UNIT_PRICE"; Layout.fillWidth: true; color: Theme.muted }
                    // The price in units, for a price too long to read at a glance.
                    CurrencyValueDisplay {
                        id: convertedPrice
                        size: Theme.fontCaption
                        color: Theme.muted
                        hideIfBelowConversionMinimum: true
                    }
                }
                Pressable {
                    id: priceInputButton
                    Layout.fillWidth: true
                    implicitWidth: 300
                    implicitHeight: 88

                    Rectangle {
                        anchors.fill: parent
                        radius: Theme.radiusSmall
                        color: priceInputButton.pressed ? Theme.line : Theme.raised
                        border { color: Theme.line; width: Theme.stroke }
                    }
                    CurrencyDisplay {
                        id: priceDisplay
                        anchors { left: parent.left; leftMargin: Theme.gap; verticalCenter: parent.verticalCenter }
                        currency: "Bp"
                        size: Theme.fontHeading
                        showAll: true
                    }
                    Icon { anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter } name: "edit"; color: Theme.muted }
                }
            }
            VStack {
                Layout.fillWidth: false
                spacing: 0

                Caption { key: "$M_TRANSFER_MARKET_AMOUNT"; color: Theme.muted }
                TransferMarketAmountSlider { id: amountSlider }
            }
        }
    }
    Caption {
        id: refusalMessage
        Layout.fillWidth: true
        visible: false
        wrapMode: Text.Wrap
        color: Theme.danger
    }
    HStack {
        Layout.fillHeight: false

        SecondaryButton { id: releasePlayerButton; key: "$M_PLAYERLIST_BUTTON_RELEASE"; Layout.fillWidth: true }
        PrimaryButton { id: confirmOrderButton; key: "$M_TRANSFER_MARKET_SELL"; Layout.fillWidth: true }
    }
}
