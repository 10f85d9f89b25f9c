import Vexo
import QtQuick.Layouts

// Buys one card at one grade: the book or the graph, the limits, the price, the amount and what is left of the BP.
DialogFrame {
    titleKey: "$M_TRANSFER_MARKET_BUY_TITLE"
    tall: true
    spacing: Theme.gap

    Script { type: "TransferMarketPopUpBuy" }

    HStack {
        spacing: Theme.gap

        TransferMarketOrderPlayerInfo { id: playerInfo; Layout.fillWidth: true }
        VStack {
            Layout.fillWidth: false
            Layout.alignment: Qt.AlignTop
            spacing: Theme.gapSmall

            DropdownFrame {
                id: gradeDropdown
                Layout.preferredWidth: 280
                columns: 5
                bodyWidth: 760
                itemTemplate: Grade2 {}

                Script { type: "GradeDropdownController" }
            }
            TextButton { id: playerCraftInfoButton; key: "$M_TRANSFER_MARKET_CRAFT_INFO_BUTTON"; icon: "stacked_bar_chart"; compact: true }
            TextButton { id: helpButton; key: "$M_TRANSFER_MARKET_HELP"; icon: "help"; compact: true }
        }
    }
    TabNavigation {
        id: tabs

        TabButton { id: orderListTab; key: "$M_TRANSFER_MARKET_ORDERBOOK" }
        TabButton { id: priceGraphTab; key: "$M_TRANSFER_MARKET_PRICE_GRAPH" }
    }
    Card {
        id: orderListContent
        padding: Theme.gap

        TransferMarketOrdersList { id: ordersList; Layout.fillWidth: true }
    }
    PriceGraphContainer { id: priceGraphContainer; Layout.fillWidth: true; graphHeight: 300; showsHint: false; visible: false }
    TransferMarketOrderPriceInfo { id: priceInfo; Layout.fillWidth: true }
    Card {
        id: combinedBuyPrice
        padding: Theme.gap
        spacing: Theme.gapSmall

        Script {
            type: "TransferMarketOrderCombinedBuyPriceDisplay"
            property Item ordersList: ordersList
            property Item priceInfo: priceInfo
            property Item amountSlider: amountSlider
            property Item priceInputButton: priceInputButton
            property Item priceDisplay: priceDisplay
            property Item bpDifference: bpDifference
            property Item buyButton: buyButton
            property Item warning: warning
        }

        HStack {
            spacing: Theme.gap

            VStack {
                Layout.fillWidth: true
                spacing: 0

                Caption { key: "$M_TRANSFER_MARKET_UNIT_PRICE"; color: Theme.muted }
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
                        // The price is chosen to the digit, as on the sale's side.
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
        // Every digit, as the price above: the player checks the one against the other.
        HStack {
            Caption { key: "$M_TRANSFER_MARKET_BP_AFTER_BUY"; Layout.fillWidth: true; color: Theme.muted }
            CurrencyDisplay { id: bpDifference; currency: "Bp"; size: Theme.fontBody; showAll: true }
        }
        Label { id: warning; Layout.fillWidth: true; size: Theme.fontCaption; color: Theme.danger; wrapMode: Text.WordWrap; visible: false }
    }
    HStack {
        Layout.fillHeight: false

        SecondaryButton { id: cancelButton; key: "$COMMON_CANCEL"; Layout.fillWidth: true }
        PrimaryButton { id: buyButton; key: "$M_TRANSFER_MARKET_BUY"; Layout.fillWidth: true }
    }
}
