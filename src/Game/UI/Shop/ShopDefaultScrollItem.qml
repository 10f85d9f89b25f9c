import Vexo
import QtQuick.Layouts

// A product of the shop: its art, its name and limits, and its price on a pill.
Pressable {
    id: cell

    property alias icon: icon
    property alias productName: productName
    property alias price: price
    property alias currencyIcon: currencyIcon
    property alias limitsDisplay: limitsDisplay

    // Set by code.
    property bool darkTheme
    property bool isStorePriced
    property string storePrice
    property int priceCountry
    // Set by the grid: whether the cell keeps room for two lines of limits when it has none itself.
    property bool reservesLimits: true

    implicitHeight: 520
    Script { type: "ShopDefaultScrollItem" }
    FontMetrics { id: lineMetrics; font.pixelSize: Theme.fontCaption }

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: cell.darkTheme ? Theme.background : Theme.card

        VStack {
            anchors { fill: parent; margins: Theme.gapSmall }
            spacing: 6

            Rectangle {
                Layout.fillWidth: true
                Layout.fillHeight: true
                radius: Theme.radiusSmall
                color: Theme.raised
                clip: true

                Picture { id: icon; anchors { fill: parent; margins: Theme.gapSmall } }
            }
            Label {
                id: productName
                Layout.fillWidth: true
                size: Theme.fontSmall
                weight: Font.Bold
                elide: Text.ElideRight
            }
            // Two lines high whatever it shows, so that the art and the name of every cell in a row line up: a time
            // with a count, or two counts, are as common as one limit or none. Its lines stand right under the name.
            // Where no product of the grid has limits, the art takes the room and the name sits on the price.
            Item {
                Layout.fillWidth: true
                visible: cell.reservesLimits || limitsDisplay.implicitHeight > 0
                implicitHeight: Math.max(limitsDisplay.implicitHeight,
                                         cell.reservesLimits ? 2 * lineMetrics.height + limitsDisplay.spacing : 0)

                ShopProductLimitsDisplay { id: limitsDisplay; anchors { left: parent.left; right: parent.right; top: parent.top } }
            }
            Rectangle {
                id: pricePill
                Layout.fillWidth: true
                implicitHeight: 72
                radius: Theme.radiusSmall
                color: cell.isStorePriced ? Theme.accent : Theme.raised

                HStack {
                    anchors.centerIn: parent
                    spacing: Theme.gapSmall

                    CurrencyIcon { id: currencyIcon; size: 40 }
                    ShopCountryIcon { id: countryIcon; country: cell.priceCountry; size: 40; color: cell.isStorePriced ? Theme.ink : Theme.text }
                    CurrencyValueDisplay { id: price; size: Theme.fontBody }
                    Label {
                        id: storePriceText
                        text: cell.storePrice
                        size: Theme.fontBody
                        weight: Font.Bold
                        color: Theme.ink
                        visible: cell.isStorePriced
                    }
                }
            }
        }
    }
}
