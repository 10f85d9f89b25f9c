import Vexo
import QtQuick.Layouts

// The user's orders, grouped, and what they have brought: proceeds to collect and players to receive.
VStack {
    id: tab

    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.preferredHeight: 0
    spacing: Theme.gap

    Script { type: "TransferMarketOrdersTab" }

    VStack {
        id: scrollContainer
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredHeight: 0
        spacing: Theme.gap

        TransferMarketOrdersSorters { id: sorters; z: 1 }
        AdaptiveScroll {
            id: list
            Layout.preferredHeight: 0
            itemTemplate: Component { TransferMarketOrderScrollItem {} }
            property Component selectedTemplate: Component { TransferMarketSelectedOrderScrollItem {} }
            visibilityThreshold: 0
            emptyIcon: "receipt_long"
            emptyKey: "$M_TRANSFER_MARKET_ORDERS_EMPTY"
        }
    }
    EmptyState {
        id: noOrdersMessage
        icon: "receipt_long"
        key: "$M_TRANSFER_MARKET_ORDERS_EMPTY"
        detailKey: "$M_TRANSFER_MARKET_ORDERS_EMPTY_DESC"
        visible: false
    }
    Card {
        Layout.fillWidth: true
        z: 1

        HStack {
            Layout.fillWidth: true
            spacing: Theme.gapSmall

            Caption { key: "$M_TRANSFER_MARKET_ORDERS_IN_USE" }
            Label { id: ordersCount; weight: Font.Bold; text: "0" }
            Caption { text: "/" }
            Label { id: maxOrdersCount; color: Theme.muted; text: "0" }
            Spacer {}
            Caption { id: bottomButtonsSeparator; key: "$M_TRANSFER_MARKET_ORDERS_NOTHING_TO_COLLECT" }
        }
        HStack {
            Layout.fillWidth: true
            spacing: Theme.gapSmall

            SecondaryButton { id: acceptAllPlayersButton; key: "$M_TRANSFER_MARKET_BUTTON_RECEIVE_ALL_PLAYERS"; Layout.fillWidth: true }
            PrimaryButton { id: acceptAllBpButton; key: "$M_TRANSFER_MARKET_BUTTON_RECEIVE_ALL_BP"; Layout.fillWidth: true }
        }
    }
}
