import Vexo
import QtQuick.Layouts

// The looks of one group of the user's orders. The list sizes it; the card keeps a gap below. The selected row shows
// what can be done with the group in place of its status.
Item {
    id: row

    property alias face: face
    property alias rowButton: rowButton
    property alias ordersCount: ordersCount
    property alias orderStatus: orderStatus
    property alias orderPrice: orderPrice
    property alias receivePlayerButton: receivePlayerButton
    property alias receiveBpButton: receiveBpButton
    property alias starRating: starRating
    property bool isSelected: false
    default property alias buttons: buttonRow.data

    // Set by code: `OrderTransferState` and whether the group sells.
    property int orderState
    property bool isSell
    // How tall the card must be for all that it shows, its gap included.
    readonly property real contentHeight: column.implicitHeight + 2 * column.anchors.margins + Theme.gapSmall

    implicitHeight: Math.max(228, contentHeight)

    Item {
        id: face
        anchors { fill: parent; bottomMargin: Theme.gapSmall }

        Rectangle {
            anchors.fill: parent
            radius: Theme.radius
            color: row.isSelected || rowButton.pressed ? Theme.raised : Theme.card
            border { color: Theme.accent; width: row.isSelected ? Theme.stroke : 0 }
        }
        Pressable { id: rowButton; anchors.fill: parent }
        ColumnLayout {
            id: column
            anchors { fill: parent; margins: 20 }
            spacing: Theme.gap

            HStack {
                Layout.fillHeight: false

                PlayerSummary { showsSalary: false }
                VStack {
                    Layout.fillWidth: false
                    spacing: 6

                    HStack {
                        Layout.alignment: Qt.AlignRight
                        Layout.fillWidth: false
                        spacing: Theme.gapSmall

                        Badge {
                            color: row.isSell ? Theme.blue : Theme.gold
                            implicitWidth: kind.implicitWidth + 28
                            Label {
                                id: kind
                                anchors.centerIn: parent
                                key: row.isSell ? "$M_TRANSFER_MARKET_ORDER_SELL" : "$M_TRANSFER_MARKET_ORDER_BUY"
                                size: Theme.fontCaption
                                weight: Font.Bold
                                color: Theme.ink
                            }
                        }
                        StarRatingDisplay { id: starRating; Layout.alignment: Qt.AlignVCenter; size: 28 }
                        Label { id: ordersCount; weight: Font.Bold; color: Theme.muted }
                    }
                    CurrencyDisplay { id: orderPrice; Layout.alignment: Qt.AlignRight; currency: "Bp"; size: Theme.fontButton; showAll: true }
                    // The status and a completed group's receive button take turns in one slot as tall as the
                    // button, so that every row has room for either. A selected open group shows neither.
                    Item {
                        id: statusSlot
                        Layout.alignment: Qt.AlignRight
                        implicitWidth: Math.max(orderStatus.implicitWidth, receiveBpButton.implicitWidth, receivePlayerButton.implicitWidth)
                        implicitHeight: receivePlayerButton.implicitHeight
                        visible: !row.isSelected || row.orderState === 1

                        Caption {
                            id: orderStatus
                            anchors { right: parent.right; top: parent.top }
                            color: row.orderState === 1 ? Theme.accent : row.orderState === 2 ? Theme.danger : Theme.muted
                        }
                        PrimaryButton { id: receiveBpButton; anchors.right: parent.right; compact: true; key: "$M_TRANSFER_MARKET_BUTTON_RECEIVE_BP"; visible: false }
                        PrimaryButton { id: receivePlayerButton; anchors.right: parent.right; compact: true; key: "$M_TRANSFER_MARKET_BUTTON_RECEIVE_PLAYER"; visible: false }
                    }
                }
            }
            HStack {
                id: buttonRow
                Layout.fillWidth: true
                visible: row.isSelected
                spacing: Theme.gapSmall
            }
            Spacer {}
        }
    }
}
