import Vexo

// Tells what was bought: the card at its grade, how many, what it cost and what is left.
DialogFrame {
    spacing: Theme.gap

    Script { type: "TransferMarketBuyCompletePopup" }

    PlayerCardContainer { id: playerCard; Layout.alignment: Qt.AlignHCenter; Layout.preferredWidth: 360; Layout.preferredHeight: 501 }
    HStack {
        Layout.alignment: Qt.AlignHCenter
        Layout.fillWidth: false
        spacing: Theme.gap

        StarRatingDisplay { id: starRating; size: 40 }
        Label { id: playerCount; size: Theme.fontHeading; weight: Font.Bold; color: Theme.accent }
    }
    Card {
        padding: Theme.gap
        color: Theme.raised

        HStack {
            Label { key: "$M_TRANSFER_MARKET_BP_USED"; Layout.fillWidth: true; color: Theme.muted }
            CurrencyDisplay { id: bpUsed; currency: "Bp"; size: Theme.fontBody }
        }
        HStack {
            Label { key: "$M_TRANSFER_MARKET_BP_REMAINING"; Layout.fillWidth: true; color: Theme.muted }
            CurrencyDisplay { id: bpRemaining; currency: "Bp"; size: Theme.fontBody }
        }
    }
    TextButton { id: infoButton; key: "$M_TRANSFER_MARKET_SEE_ORDERS"; icon: "receipt_long"; Layout.alignment: Qt.AlignHCenter }
    PrimaryButton { id: confirmButton; key: "$COMMON_CONFIRM"; Layout.fillWidth: true }
}
