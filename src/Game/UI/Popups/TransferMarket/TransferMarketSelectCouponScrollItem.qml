import Vexo
import QtQuick.Layouts

// One coupon: its picture, name, how many are free, what it takes off the fee, and its button.
Item {
    property alias icon: icon
    property alias iconButton: iconButton
    property alias title: title
    property alias itemCount: itemCount
    property alias discount: discount
    property alias applyButton: applyButton
    property alias expirationDate: expirationDate
    property alias expirationContainer: expirationContainer
    property alias appliedMark: appliedMark
    property alias appliedExpiredOverlay: appliedExpiredOverlay
    property alias expiredOverlay: expiredOverlay
    property color expiredDiscountLabelColor: Theme.faint
    property color activeDiscountLabelColor: Theme.accent

    implicitHeight: 176
    Script { type: "TransferMarketSelectCouponScrollItem" }

    Rectangle {
        anchors { fill: parent; bottomMargin: Theme.gapSmall }
        color: Theme.raised
        radius: Theme.radiusSmall

        HStack {
            anchors { fill: parent; margins: Theme.gap }
            spacing: Theme.gap

            Rectangle {
                Layout.preferredWidth: 112
                Layout.preferredHeight: 112
                radius: Theme.radiusSmall
                color: Theme.card
                Picture { id: icon; anchors { fill: parent; margins: 8 } }
                Pressable { id: iconButton; anchors.fill: parent }
            }
            VStack {
                Layout.fillWidth: true
                spacing: 4

                Label { id: title; Layout.fillWidth: true; elide: Text.ElideRight; weight: Font.Bold }
                HStack {
                    Caption { key: "$M_TRANSFER_FEE_COUPON_COUNT" }
                    Caption { id: itemCount; color: Theme.text }
                }
                HStack {
                    id: expirationContainer
                    Icon { name: "schedule"; size: Theme.fontCaption; color: Theme.muted }
                    Caption { id: expirationDate }
                }
            }
            CurrencyDisplay { id: discount; currency: "Bp"; size: Theme.fontBody }
            Item {
                Layout.preferredWidth: 200
                Layout.preferredHeight: Theme.touch
                PrimaryButton { id: applyButton; anchors.fill: parent; compact: true; key: "$M_TRANSFER_FEE_COUPON_APPLY" }
                Badge { id: appliedMark; anchors.centerIn: parent; key: "$M_TRANSFER_FEE_COUPON_APPLIED"; visible: false }
            }
        }
        Rectangle { id: expiredOverlay; anchors.fill: parent; radius: parent.radius; color: Theme.scrim; visible: false }
        Badge {
            id: appliedExpiredOverlay
            anchors { right: parent.right; top: parent.top; margins: Theme.gapSmall }
            key: "$M_TRANSFER_FEE_COUPON_EXPIRED"
            visible: false
        }
    }
}
