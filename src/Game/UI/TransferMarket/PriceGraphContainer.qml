import Vexo
import QtQuick.Layouts

// One card's daily prices over the last month. A finger on the graph shows the day under it.
Card {
    id: container

    property alias graphHeight: priceGraph.implicitHeight
    // A popup that has more to hold leaves out how to read the graph.
    property bool showsHint: true

    Script { type: "PriceGraphContainer" }

    HStack {
        id: info
        spacing: Theme.gap

        Script { type: "PriceGraphInfo" }

        PriceFigure {
            id: lowestPriceContainer
            key: "$M_PRICEGRAPH_LOWEST"

            CurrencyDisplay { id: lowestPrice; currency: "Bp"; size: Theme.fontBody }
        }
        PriceFigure {
            id: highestPriceContainer
            key: "$M_PRICEGRAPH_HIGHEST"
            visible: false

            CurrencyDisplay { id: highestPrice; currency: "Bp"; size: Theme.fontBody }
        }
        PriceFigure {
            key: "$M_PRICEGRAPH_AVERAGE"

            CurrencyDisplay { id: averagePrice; currency: "Bp"; size: Theme.fontBody }
        }
        PriceFigure {
            key: "$M_PRICEGRAPH_CURRENT"

            CurrencyDisplay { id: currentPrice; currency: "Bp"; size: Theme.fontBody; color: Theme.accent }
        }
    }
    Item {
        id: priceGraph
        Layout.fillWidth: true
        implicitHeight: 500

        Script { type: "PriceGraph"; property Item graphContainer: graphArea; property Item noDataLabel: noData }

        Caption { id: noData; anchors.centerIn: parent; key: "$M_PRICEGRAPH_NO_HISTORY"; visible: false }
        Item {
            id: graphArea
            anchors.fill: parent

            Graph {
                id: graph
                // Room above and below for the highest and the lowest price, whose boxes stay clear of the dates.
                anchors { fill: parent; topMargin: 68; bottomMargin: 108 }

                PriceGraphGuide { id: guide; headroom: graph.anchors.topMargin }
                Item {
                    id: minMaxLabels
                    anchors.fill: parent

                    Script { type: "PriceGraphMinMaxLabels" }

                    PriceGraphLabel { id: minLabel; lift: -40 }
                    PriceGraphLabel { id: maxLabel; lift: 40 }
                }
            }
            PriceGraphAxis { id: axis; anchors { left: graph.left; right: graph.right; top: graph.bottom; topMargin: 72 } }
        }
    }
    Info { key: "$M_PRICEGRAPH_HINT"; visible: container.showsHint }

    component Info: Caption { Layout.fillWidth: true; size: Theme.fontCaption; wrapMode: Text.WordWrap }
}
