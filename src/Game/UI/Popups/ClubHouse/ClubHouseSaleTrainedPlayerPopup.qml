import Vexo
import QtQuick.Layouts

// Asks before a card's intensive training is reset, and shows what comes back of its price.
DialogFrame {
    titleKey: "$M_CLUBHOUSE_INTENSIVE_TRAINING_RESETPOPUP01"
    spacing: Theme.gap

    Script { type: "ClubHouseSaleTrainedPlayerPopup" }

    PlayerCardContainer {
        id: playerCardContainer
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 360
        Layout.preferredHeight: 501
    }
    Paragraph { key: "$M_CLUBHOUSE_INTENSIVE_TRAINING_RESETPOPUP02"; color: Theme.muted; centered: true }
    Card {
        padding: Theme.gap
        color: Theme.raised

        Label { id: infoHeader; Layout.fillWidth: true; size: Theme.fontSmall; color: Theme.muted; centered: true }
        HStack {
            Layout.alignment: Qt.AlignHCenter
            Layout.fillWidth: false
            spacing: Theme.gapSmall

            CurrencyIcon { id: currencyIcon; Layout.preferredWidth: 64; Layout.preferredHeight: 64 }
            CurrencyValueDisplay { id: refundValueDisplay; size: Theme.fontTitle }
        }
    }
    HStack {
        Layout.fillHeight: false

        SecondaryButton { id: cancelButton; key: "$COMMON_CANCEL"; Layout.fillWidth: true }
        PrimaryButton { id: confirmButton; key: "$COMMON_CONFIRM"; Layout.fillWidth: true }
    }
}
