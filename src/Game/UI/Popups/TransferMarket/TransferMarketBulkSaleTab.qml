import Vexo
import QtQuick.Layouts

// The reserve, to be ticked for one sale: how many of the orders left, the pricing rule and what it all brings.
VStack {
    id: tab

    property alias saleTypeDropdown: bulkSaleDropdown

    spacing: Theme.gap
    Script { type: "TransferMarketBulkSaleTab" }

    HStack {
        Layout.fillHeight: false
        spacing: Theme.gap

        CheckBox { id: allCheckbox; key: "$M_TRANSFERMARKET_TRADEPOPUP_BUNDLING_SELECT_ALL" }
        Spacer {}
        TransferMarketBulkSaleSorters { id: sorters }
        Label { id: selectedPlayers; weight: Font.Bold }
        InfoButton { id: selectedPlayersTooltipButton; implicitWidth: 72; implicitHeight: 72 }
    }
    Paragraph {
        id: noOrdersLeftMessage
        Layout.fillWidth: true
        visible: false
        key: "$M_TRANSFERMARKET_TRADEPOPUP_BUNDLING_NO_ORDERS_LEFT"
        color: Theme.danger
    }
    DropdownFrame {
        id: bulkSaleDropdown
        Layout.fillWidth: true
        icon: "sell"
        Script { type: "TransferMarketBulkSaleDropdownController" }
    }
    AdaptiveScroll {
        id: scroll
        Layout.fillWidth: true
        Layout.preferredHeight: 900
        emptyIcon: "groups"
        emptyKey: "$M_TRANSFERMARKET_TRADEPOPUP_BUNDLING_EMPTY"
        itemTemplate: Component { TransferMarketBulkSaleScrollItem {} }
        spareRowCount: 8
    }
    Card {
        padding: Theme.gap

        HStack {
            Label { Layout.fillWidth: true; key: "$M_TRANSFERMARKET_TRADEPOPUP_BUNDLING_TOTAL"; color: Theme.muted }
            CurrencyDisplay { id: totalSellingPriceText; currency: "Bp"; size: Theme.fontHeading; color: Theme.gold }
            InfoButton { id: totalSellingPriceTooltipButton; implicitWidth: 72; implicitHeight: 72 }
        }
    }
    PrimaryButton { id: confirmOrderButton; key: "$M_TRANSFER_MARKET_SELL"; Layout.fillWidth: true }
}
