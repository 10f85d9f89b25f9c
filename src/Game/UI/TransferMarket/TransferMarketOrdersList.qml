import Vexo
import QtQuick.Layouts

// The order book of one card at one grade: the buyers on the left, dearest first, the sellers on the right, cheapest
// first, eight levels a side.
HStack {
    spacing: Theme.gap

    Script {
        type: "TransferMarketOrdersList"
        property list<Item> purchaseOrders: [buy0, buy1, buy2, buy3, buy4, buy5, buy6, buy7]
        property list<Item> sellOrders: [sell0, sell1, sell2, sell3, sell4, sell5, sell6, sell7]
    }

    VStack {
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignTop
        spacing: 0

        Overline { key: "$M_TRANSFER_MARKET_ORDERBOOK_BUY"; color: Theme.accent }
        TransferMarketOrderSummaryDetailItem { id: buy0 }
        TransferMarketOrderSummaryDetailItem { id: buy1 }
        TransferMarketOrderSummaryDetailItem { id: buy2 }
        TransferMarketOrderSummaryDetailItem { id: buy3 }
        TransferMarketOrderSummaryDetailItem { id: buy4 }
        TransferMarketOrderSummaryDetailItem { id: buy5 }
        TransferMarketOrderSummaryDetailItem { id: buy6 }
        TransferMarketOrderSummaryDetailItem { id: buy7 }
    }
    Rectangle { Layout.fillHeight: true; implicitWidth: Theme.stroke; color: Theme.line }
    VStack {
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignTop
        spacing: 0

        Overline { key: "$M_TRANSFER_MARKET_ORDERBOOK_SELL"; color: Theme.danger }
        TransferMarketOrderSummaryDetailItem { id: sell0; sell: true }
        TransferMarketOrderSummaryDetailItem { id: sell1; sell: true }
        TransferMarketOrderSummaryDetailItem { id: sell2; sell: true }
        TransferMarketOrderSummaryDetailItem { id: sell3; sell: true }
        TransferMarketOrderSummaryDetailItem { id: sell4; sell: true }
        TransferMarketOrderSummaryDetailItem { id: sell5; sell: true }
        TransferMarketOrderSummaryDetailItem { id: sell6; sell: true }
        TransferMarketOrderSummaryDetailItem { id: sell7; sell: true }
    }
}
