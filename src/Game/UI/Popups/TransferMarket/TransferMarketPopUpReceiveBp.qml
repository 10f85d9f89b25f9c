import Vexo
import QtQuick.Layouts

// Collects one sold card's proceeds: the price, the fee, its discounts and what reaches the balance.
DialogFrame {
    titleKey: "$M_TRANSFERMARKET_TRADELIST_RECEIVING_MONEY_POPUP_TITLE"
    Script { type: "TransferMarketPopUpReceiveBp" }

    HStack {
        Layout.fillHeight: false
        spacing: Theme.gap

        PlayerCardContainer { id: playerCard; Layout.preferredWidth: 220; Layout.preferredHeight: 306 }
        VStack {
            Layout.fillWidth: true
            spacing: Theme.gapSmall

            PlayerClassNameDisplay { id: playerNameDisplay; Layout.fillWidth: true; shrinks: true }
            Paragraph { id: description; Layout.fillWidth: true }
        }
    }
    Card {
        padding: Theme.gap
        spacing: Theme.gapSmall

        HStack {
            Label { Layout.fillWidth: true; key: "$M_TRANSFERMARKET_TRADELIST_RECEIVING_SELLPRICE"; color: Theme.muted }
            CurrencyDisplay { id: sellPrice; currency: "Bp"; size: Theme.fontSmall; showAll: true }
        }
        HStack {
            Label { Layout.fillWidth: true; key: "$M_TRANSFERMARKET_TRADELIST_RECEIVING_FEE"; color: Theme.muted }
            CurrencyDisplay { id: fee; currency: "Bp"; size: Theme.fontSmall; color: Theme.danger; showAll: true }
        }
        VStack {
            id: discountParent
            spacing: Theme.gapSmall

            HStack {
                Label { Layout.fillWidth: true; key: "$M_TRANSFERMARKET_TRADELIST_RECEIVING_DISCOUNT"; color: Theme.muted }
                CurrencyDisplay { id: feeDiscount; currency: "Bp"; size: Theme.fontSmall; color: Theme.accent; showAll: true }
            }
            HStack {
                id: vipDisplayParent
                // The membership's part of the discount above, set in under it.
                Layout.leftMargin: Theme.gap
                Caption { Layout.fillWidth: true; key: "$M_TRANSFERMARKET_TRADELIST_RECEIVING_VIP_DISCOUNT" }
                CurrencyDisplay { id: vipDiscount; currency: "Bp"; size: Theme.fontCaption; color: Theme.accent; showAll: true }
            }
        }
        SecondaryButton {
            id: vipButton
            Layout.alignment: Qt.AlignRight
            compact: true
            key: "$M_VIP_TRANSFERMARKET_BUTTON_BUY"
        }
        Divider {}
        HStack {
            Label { Layout.fillWidth: true; key: "$M_TRANSFERMARKET_TRADELIST_RECEIVING_TOTAL"; weight: Font.Bold }
            CurrencyDisplay { id: total; currency: "Bp"; size: Theme.fontHeading; color: Theme.gold; showAll: true }
        }
    }
    Card {
        id: couponDisplayParent
        padding: Theme.gap
        spacing: Theme.gapSmall

        HStack {
            Icon { name: "confirmation_number"; color: Theme.blue }
            Label { Layout.fillWidth: true; key: "$M_TRANSFER_FEE_COUPON_TITLE" }
            CurrencyDisplay { id: couponDiscount; currency: "Bp"; size: Theme.fontSmall; color: Theme.accent; showAll: true }
        }
        HStack {
            spacing: Theme.gap

            Caption { id: applyCouponButtonCountLabel; Layout.fillWidth: true }
            SecondaryButton { id: applyCouponButton; compact: true; key: "$M_TRANSFER_FEE_COUPON_APPLY" }
            SecondaryButton { id: changeCouponButton; compact: true; key: "$M_TRANSFER_FEE_COUPON_CHANGE" }
            TextButton { id: dismissCouponButton; compact: true; icon: "close"; key: "$M_TRANSFER_FEE_COUPON_REMOVE" }
        }
    }
    PrimaryButton { id: confirmButton; Layout.fillWidth: true; key: "$M_TRANSFERMARKET_TRADELIST_RECEIVING_CONFIRM" }
}
