import Vexo
import QtQuick.Layouts

// Collects every sold order at once: each ticked or not, each with a coupon of its own, and what they pay together.
DialogFrame {
    titleKey: "$M_TRANSFERMARKET_TRADELIST_RECEIVING_ALL_TITLE"
    Script { type: "TransferMarketPopUpReceiveAllBp" }

    Paragraph { id: description; Layout.fillWidth: true; color: Theme.muted }
    HStack {
        CheckBox { id: toggle; key: "$M_TRANSFERMARKET_TRADEPOPUP_BUNDLING_SELECT_ALL" }
        Spacer {}
        TransferMarketCompletedOrdersSorters { id: sorters }
    }
    AdaptiveScroll {
        id: ordersScroll
        Layout.fillWidth: true
        Layout.fillHeight: true
        // As tall as its rows, as far as the screen allows, and never so short that it cannot be scrolled.
        Layout.preferredHeight: scrollView.contentHeight
        Layout.minimumHeight: Math.min(480, scrollView.contentHeight)
        itemTemplate: Component { TransferMarketCompletedOrderItem {} }
        property Component selectedTemplate: Component { TransferMarketCompletedOrderItem { selected: true } }
        property Component couponTemplate: Component { TransferMarketCompletedOrderItem { selected: true; couponApplied: true } }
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
        HStack {
            Label { Layout.fillWidth: true; key: "$M_TRANSFERMARKET_TRADELIST_RECEIVING_DISCOUNT"; color: Theme.muted }
            CurrencyDisplay { id: feeDiscount; currency: "Bp"; size: Theme.fontSmall; color: Theme.accent; showAll: true }
        }
        VStack {
            id: discountParent
            // What the discount above is made of, set in under it so that it does not read as more lines to add.
            Layout.leftMargin: Theme.gap
            spacing: 4

            HStack {
                id: couponsDiscountContainer
                Caption { Layout.fillWidth: true; key: "$M_TRANSFER_FEE_COUPON_TITLE" }
                CurrencyDisplay { id: couponsDiscount; currency: "Bp"; size: Theme.fontCaption; color: Theme.accent; showAll: true }
            }
            HStack {
                id: vipDiscountContainer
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
    PrimaryButton { id: confirmButton; Layout.fillWidth: true; key: "$M_TRANSFERMARKET_TRADELIST_RECEIVING_CONFIRM" }
}
