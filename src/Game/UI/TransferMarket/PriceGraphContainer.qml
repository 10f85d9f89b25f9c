import Vexo

// One card's daily prices over the last month. A finger on the graph shows the day under it.
Card {
    id: container

    property alias graphHeight: priceGraph.implicitHeight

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
                anchors { fill: parent; topMargin: 120; bottomMargin: 64 }

                PriceGraphGuide { id: guide }
                Item {
                    id: minMaxLabels
                    anchors.fill: parent

                    Script { type: "PriceGraphMinMaxLabels" }

                    PriceGraphLabel { id: minLabel; lift: -52 }
                    PriceGraphLabel { id: maxLabel }
                }
            }
            PriceGraphAxis { id: axis; anchors { left: graph.left; right: graph.right; top: graph.bottom; topMargin: Theme.gapSmall } }
        }
    }
    Info { key: "$M_PRICEGRAPH_HINT" }

    component Info: Caption { Layout.fillWidth: true; size: Theme.fontCaption; wrapMode: Text.WordWrap }
}
