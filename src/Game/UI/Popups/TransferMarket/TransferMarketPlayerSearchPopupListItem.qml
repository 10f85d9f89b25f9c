import Vexo
import QtQuick.Layouts

// One row of a search's results: the player at one craft level and his base price, dark while someone sells him. The
// sellers ask their own prices, so the caption says which price this is.
Item {
    id: row

    property bool inSellOrders
    property bool showsButtons: false
    default property alias buttons: buttonGrid.data
    // Set by the selected row, whose buttons these are.
    property Item infoButton
    property Item compareButton
    property Item buyButton

    implicitHeight: 160

    Script { type: "TransferMarketPlayerSearchPopupListItem" }

    Item {
        anchors { fill: parent; bottomMargin: Theme.gapSmall }

        Rectangle {
            anchors.fill: parent
            radius: Theme.radius
            color: row.showsButtons || rowButton.pressed ? Theme.raised : Theme.card
            border { color: Theme.accent; width: row.showsButtons ? Theme.stroke : 0 }
        }
        Pressable { id: rowButton; anchors.fill: parent }
        ColumnLayout {
            anchors { fill: parent; margins: 16 }
            spacing: Theme.gapSmall

            HStack {
                Layout.fillHeight: false

                PlayerSummary {}
                VStack {
                    Layout.fillWidth: false
                    spacing: 4

                    // With the coin, as every other price of a card in the market.
                    HStack {
                        Layout.alignment: Qt.AlignRight
                        Layout.fillWidth: false
                        spacing: 8

                        Picture {
                            id: priceCoin
                            source: "keyed/Currency_Bp"
                            implicitWidth: playerPriceText.font.pixelSize * 1.15
                            implicitHeight: implicitWidth
                            opacity: row.inSellOrders ? 1 : 0.5
                        }
                        Label {
                            id: playerPriceText

                            // Every digit: the rows' prices are read against each other.
                            property bool showAll: true

                            weight: Font.Bold
                            color: row.inSellOrders ? Theme.text : Theme.faint
                        }
                    }
                    Caption {
                        id: priceKind
                        key: row.inSellOrders ? "$M_TM_SEARCH_RESULT_ON_SALE" : "$M_TM_SEARCH_RESULT_NOT_ON_SALE"
                        Layout.alignment: Qt.AlignRight
                    }
                }
            }
            GridLayout {
                id: buttonGrid

                Layout.fillWidth: true
                visible: row.showsButtons
                columns: 3
                columnSpacing: Theme.gapSmall
            }
            Spacer {}
        }
        Rectangle {
            id: inactiveOverlay

            anchors.fill: parent
            radius: Theme.radius
            color: Theme.wash(Theme.background, 0.62)
            visible: false
        }
    }
}
