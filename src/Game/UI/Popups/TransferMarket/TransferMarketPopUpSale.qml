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
        // The bulk tab hides the help but keeps its room, so that neither tab moves when the other is chosen.
        Item {
            implicitWidth: helpButton.implicitWidth
            implicitHeight: helpButton.implicitHeight
            Layout.leftMargin: helpButton.Layout.leftMargin
            Layout.rightMargin: helpButton.Layout.rightMargin

            TextButton { id: helpButton; key: "$M_TRANSFER_MARKET_HELP"; icon: "help"; compact: true }
        }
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
