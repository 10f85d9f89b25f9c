import Vexo
import QtQuick.Layouts

// Tells what was bought: the card at its grade, how many, what it cost and what is left.
DialogFrame {
    spacing: Theme.gap
    // The toast of the buy lies over the lower quarter of the screen; the confirm button stays above it.
    lift: 320

    Script { type: "TransferMarketBuyCompletePopup" }

    PlayerCardContainer { id: playerCard; Layout.alignment: Qt.AlignHCenter; Layout.preferredWidth: 300; Layout.preferredHeight: 417 }
    HStack {
        Layout.alignment: Qt.AlignHCenter
        Layout.fillWidth: false
        spacing: Theme.gap

        StarRatingDisplay { id: starRating; size: 40 }
        Label { id: playerCount; size: Theme.fontHeading; weight: Font.Bold; color: Theme.gold }
    }
    Card {
        padding: Theme.gap
        color: Theme.raised

        HStack {
            Label { id: bpUsedLabel; key: "$M_TRANSFER_MARKET_BP_USED"; Layout.fillWidth: true; color: Theme.muted }
            CurrencyDisplay { id: bpUsed; currency: "Bp"; size: Theme.fontBody; showAll: true }
        }
        HStack {
            Label { key: "$M_TRANSFER_MARKET_BP_REMAINING"; Layout.fillWidth: true; color: Theme.muted }
            CurrencyDisplay { id: bpRemaining; currency: "Bp"; size: Theme.fontBody; showAll: true }
        }
    }
    TextButton { id: infoButton; key: "$M_TRANSFER_MARKET_SEE_ORDERS"; icon: "receipt_long"; Layout.alignment: Qt.AlignHCenter }
    PrimaryButton { id: confirmButton; key: "$COMMON_CONFIRM"; Layout.fillWidth: true }
}
