import Vexo
import QtQuick.Layouts

// Two cards' daily prices on one scale, with an arrow at the higher average and the higher current price.
Card {
    id: container

    Script { type: "ComparisonPriceGraphContainer" }

    component Side: VStack {
        property color tint
        property alias average: averageRow.data
        property alias current: currentRow.data

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        spacing: Theme.gapSmall

        Rectangle { Layout.fillWidth: true; implicitHeight: 6; radius: 3; color: tint }
        Overline { key: "$M_PRICEGRAPH_AVERAGE" }
        HStack { id: averageRow; spacing: Theme.gapSmall }
        Overline { key: "$M_PRICEGRAPH_CURRENT" }
        HStack { id: currentRow; spacing: Theme.gapSmall }
    }
    component Arrow: Icon { name: "arrow_upward"; size: 40; color: Theme.accent }

    HStack {
        id: info
        spacing: Theme.gap

        Script { type: "ComparisonPriceGraphInfo" }

        Side {
            tint: graph1.color

            average: [
                CurrencyDisplay { id: averagePrice; currency: "Bp"; size: Theme.fontBody },
                Arrow { id: averagePriceArrow }
            ]
            current: [
                CurrencyDisplay { id: currentPrice; currency: "Bp"; size: Theme.fontBody },
                Arrow { id: currentPriceArrow }
            ]
        }
        Side {
            tint: graph2.color

            average: [
                CurrencyDisplay { id: averagePrice2; currency: "Bp"; size: Theme.fontBody },
                Arrow { id: averagePriceArrow2 }
            ]
            current: [
                CurrencyDisplay { id: currentPrice2; currency: "Bp"; size: Theme.fontBody },
                Arrow { id: currentPriceArrow2 }
            ]
        }
    }
    Item {
        Layout.fillWidth: true
        implicitHeight: 560

        Item {
            id: graphArea
            anchors.fill: parent

            Item {
                id: priceGraph1
                anchors.fill: graph1

                Script { type: "PriceGraph"; property Item graph: graph1; property Item graphContainer: graph1 }
            }
            Item {
                id: priceGraph2
                anchors.fill: graph1

                Script { type: "PriceGraph"; property Item graph: graph2; property Item graphContainer: graph2 }
            }
            Graph {
                id: graph1
                anchors { fill: parent; topMargin: 190; bottomMargin: 64 }
                color: Theme.blue
                // A touched line keeps the colour of its legend.
                selectedColor: Theme.blue
            }
            Graph {
                id: graph2
                anchors.fill: graph1
                color: Theme.gold
                selectedColor: Theme.gold
                filled: false
                gridLines: 0
            }
            Item {
                anchors.fill: graph1

                PriceGraphGuide { id: guide; firstColor: graph1.color }
                Item {
                    id: minMaxLabels1
                    anchors.fill: parent

                    Script { type: "PriceGraphMinMaxLabels"; property Item minLabel: minLabel1; property Item maxLabel: maxLabel1 }

                    PriceGraphLabel { id: minLabel1; lift: -52; border.color: graph1.color }
                    PriceGraphLabel { id: maxLabel1; border.color: graph1.color }
                }
                Item {
                    id: minMaxLabels2
                    anchors.fill: parent

                    Script { type: "PriceGraphMinMaxLabels"; property Item minLabel: minLabel2; property Item maxLabel: maxLabel2 }

                    PriceGraphLabel { id: minLabel2; lift: -52; border.color: graph2.color }
                    PriceGraphLabel { id: maxLabel2; border.color: graph2.color }
                }
            }
            PriceGraphAxis { id: axis; anchors { left: graph1.left; right: graph1.right; top: graph1.bottom; topMargin: Theme.gapSmall } }
        }
    }
}
