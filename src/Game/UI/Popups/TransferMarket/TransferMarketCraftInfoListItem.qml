import Vexo
import QtQuick.Layouts

// One grade of a card: the card at that grade, its cheapest offer or base price, and a way to buy it.
Card {
    padding: Theme.gap
    color: Theme.raised

    Script { type: "TransferMarketCraftInfoListItem" }

    HStack {
        spacing: Theme.gap

        PlayerSummary { showsSalary: false; Layout.preferredWidth: 0; Layout.minimumWidth: 0 }
        // The price over the button, so that a long one leaves the player his room.
        VStack {
            Layout.fillWidth: false
            spacing: Theme.gapSmall

            HStack {
                Layout.alignment: Qt.AlignRight
                Layout.fillWidth: false
                spacing: Theme.gapSmall

                CurrencyIcon { currency: "Bp"; Layout.preferredWidth: 40; Layout.preferredHeight: 40 }
                CurrencyValueDisplay { id: sellingPrice; size: Theme.fontBody; showAll: true }
            }
            // Every grade has one, so none is the main action: a step lighter than the raised row keeps it apart.
            SecondaryButton { id: buyButton; key: "$M_TRANSFER_MARKET_BUY"; compact: true; color: Theme.line; Layout.alignment: Qt.AlignRight }
        }
    }
}
