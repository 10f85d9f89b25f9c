import Vexo
import QtQuick.Layouts

// A sold order: its tick, the card, what collecting it pays; selected, its coupon.
Item {
    id: row

    // Set by code. The list sizes a row by its template, so each state has a template of its own that shows as
    // much as a row of that state does.
    property bool selected
    property bool couponApplied

    width: parent ? parent.width : 0
    // The selected row grows by its details and its coupon.
    implicitHeight: column.implicitHeight + 40 + Theme.gapSmall
    Script { type: "TransferMarketCompletedOrderItem" }

    Rectangle {
        anchors { fill: parent; bottomMargin: Theme.gapSmall }
        radius: Theme.radius
        color: row.selected ? Theme.raised : Theme.card
        border { color: Theme.accent; width: row.selected ? Theme.stroke : 0 }
    }
    Pressable { id: rowButton; anchors.fill: parent }
    // Dims an order that is left out of the collection.
    Rectangle {
        id: inactiveOverlay
        anchors { fill: parent; bottomMargin: Theme.gapSmall }
        radius: Theme.radius
        color: Theme.scrim
        opacity: 0.5
        z: 1
    }
    VStack {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 20 }
        spacing: Theme.gapSmall

        HStack {
            spacing: Theme.gap

            Pressable {
                id: toggleButton
                implicitWidth: 72
                implicitHeight: 72
                CheckBox { id: toggle; anchors.centerIn: parent; enabled: false }
            }
            PlayerPortrait { size: 104 }
            VStack {
                Layout.fillWidth: true
                spacing: 6

                PlayerClassNameDisplay { id: classNameDisplay; Layout.fillWidth: true; size: Theme.fontBody; shrinks: true }
                GradeIcon { id: grade; Layout.preferredWidth: 70; Layout.preferredHeight: 40 }
            }
            VStack {
                Layout.fillWidth: false
                spacing: 4

                CurrencyDisplay { id: total; Layout.alignment: Qt.AlignRight; currency: "Bp"; size: Theme.fontBody; color: Theme.gold; showAll: true }
                CurrencyDisplay { id: sellPrice; Layout.alignment: Qt.AlignRight; currency: "Bp"; size: Theme.fontCaption; color: Theme.muted; showAll: true }
            }
        }
        VStack {
            id: selectionContent
            visible: row.selected
            spacing: 4

            HStack {
                Caption { Layout.fillWidth: true; key: "$M_TRANSFERMARKET_TRADELIST_RECEIVING_FEE" }
                CurrencyDisplay { id: fee; currency: "Bp"; size: Theme.fontCaption; color: Theme.danger; showAll: true }
            }
            HStack {
                Caption { Layout.fillWidth: true; key: "$M_TRANSFERMARKET_TRADELIST_RECEIVING_DISCOUNT" }
                CurrencyDisplay { id: feeDiscount; currency: "Bp"; size: Theme.fontCaption; color: Theme.accent; showAll: true }
            }
            HStack {
                id: couponDiscountContainer
                visible: row.couponApplied
                // The coupon's part of the discount above, set in under it.
                Layout.leftMargin: Theme.gap
                Caption { Layout.fillWidth: true; key: "$M_TRANSFER_FEE_COUPON_TITLE" }
                CurrencyDisplay { id: couponDiscount; currency: "Bp"; size: Theme.fontCaption; color: Theme.accent; showAll: true }
            }
            HStack {
                Layout.preferredHeight: Theme.touch
                Caption { id: applyCouponButtonLabel; Layout.fillWidth: true; visible: couponButton.visible }
                Spacer { visible: !couponButton.visible }
                SecondaryButton { id: couponButton; compact: true; key: "$M_TRANSFER_FEE_COUPON_APPLY" }
                SecondaryButton { id: changeCouponButton; compact: true; key: "$M_TRANSFER_FEE_COUPON_CHANGE" }
                TextButton { id: dropCouponButton; compact: true; icon: "close"; key: "$M_TRANSFER_FEE_COUPON_REMOVE" }
            }
        }
    }
}
