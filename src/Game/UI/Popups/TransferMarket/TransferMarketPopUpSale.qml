import Vexo
import QtQuick.Layouts

// Sells owned cards: copies of the card shown at one price, or a selection of the reserve priced by one rule.
DialogFrame {
    titleKey: "$M_TRANSFER_MARKET_SELL_TITLE"
    tall: true
    spacing: Theme.gap

    Script { type: "TransferMarketPopUpSale" }

    HStack {
        Layout.fillHeight: false

        TabNavigation {
            id: saleTabs
            Layout.fillWidth: true

            TabButton { id: individualTabButton; key: "$M_TRANSFERMARKET_TRADEPOPUP_INDIVIDUAL" }
            TabButton { id: bulkTabButton; key: "$M_TRANSFERMARKET_TRADEPOPUP_BUNDLING" }
        }
        TextButton { id: helpButton; key: "$M_TRANSFER_MARKET_HELP"; icon: "help"; compact: true }
    }
    VStack {
        id: individualContent
        spacing: Theme.gap

        TransferMarketOrderIndividualSellTab { id: individualSellTab }
    }
    VStack {
        id: bulkContent
        spacing: Theme.gap
        visible: false

        TransferMarketBulkSaleTab { id: bulkSellTab }
    }
    // Kept outside the tabs so that its list lies above the whole popup.
    property alias bulkSaleDropdown: bulkSellTab.saleTypeDropdown
}
