import Vexo
import QtQuick.Layouts

// Asks before a draw: how many draws, what the user holds of the price and what they cost.
DialogFrame {
    titleKey: "$M_CASHSHOP_WEBMALL_PURCHASE_TITLE"
    spacing: Theme.gap

    Script {
        type: "GachaDrawConfirmationPopup"
    }

    Heading { id: rollDescriptionText; Layout.fillWidth: true; centered: true }
    Paragraph { id: confirmDescriptionText; Layout.fillWidth: true; color: Theme.muted; centered: true }
    Card {
        Layout.fillWidth: true

        VStack {
            Layout.fillWidth: true
            spacing: Theme.gap

            HStack {
                Layout.fillHeight: false
                spacing: Theme.gapSmall

                Label { id: holdingTitle; color: Theme.muted }
                Spacer {}
                CurrencyIcon {
                    id: holdingCurrencyIcon
                    currency: ""
                    size: 48
                    visible: holdingCurrencyValueDisplay.visible
                }
                CurrencyValueDisplay { id: holdingCurrencyValueDisplay; size: Theme.fontHeading }
                Picture {
                    id: holdingItemCdnImage
                    Layout.preferredWidth: 48
                    Layout.preferredHeight: 48
                    visible: holdingItemsCountLabel.visible
                }
                Label { id: holdingItemsCountLabel; size: Theme.fontHeading; weight: Font.Bold }
            }
            Divider { Layout.fillWidth: true }
            HStack {
                Layout.fillHeight: false
                spacing: Theme.gapSmall

                Label { id: paymentTitle; color: Theme.muted }
                Spacer {}
                HStack {
                    id: paymentCurrencyPriceContainer
                    Layout.fillWidth: false
                    spacing: Theme.gapSmall

                    CurrencyIcon { id: currencyIcon; currency: ""; size: 48 }
                    CurrencyValueDisplay { id: paymentCurrencyValueDisplay; size: Theme.fontHeading; color: Theme.gold }
                }
                HStack {
                    id: rollCostItemPriceContainer
                    Layout.fillWidth: false
                    spacing: Theme.gapSmall

                    Picture { id: rollCostItemCdnImage; Layout.preferredWidth: 48; Layout.preferredHeight: 48 }
                    Label { id: paymentItemCountLabel; size: Theme.fontHeading; weight: Font.Bold; color: Theme.gold }
                }
            }
        }
    }
    HStack {
        Layout.fillHeight: false

        SecondaryButton { id: cancelButton; key: "$COMMON_CANCEL"; Layout.fillWidth: true }
        PrimaryButton { id: confirmButton; key: "$COMMON_CONFIRM"; Layout.fillWidth: true }
    }
}
