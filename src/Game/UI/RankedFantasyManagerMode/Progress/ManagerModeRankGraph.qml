import Vexo
import QtQuick.Layouts

Card {
    component RowLabel: Caption {
        property int row

        y: parent.height * (1 - row / 4) - height / 2
        width: parent.width
        size: Theme.fontCaption
    }
    component ColumnLabel: Caption {
        property int column

        x: parent.width * column / 5 - width / 2
        size: Theme.fontCaption
    }
    component Extreme: Badge {
        property real across
        property real up
        property int lift

        x: Math.max(0, Math.min(parent.width * across - width / 2, parent.width - width + Theme.gap))
        y: parent.height * (1 - up) - height / 2 - lift
    }

    Script { type: "ManagerModeRankGraph" }

    Overline { key: "$M_MANAGER_DASHBOARD_GRAPH" }
    Paragraph { id: noDataLabel; key: "$M_MANAGER_DASHBOARD_GRAPH_EMPTY"; color: Theme.muted; size: Theme.fontSmall }
    Item {
        id: graphContainer
        Layout.fillWidth: true
        implicitHeight: 620

        Item {
            id: verticalAxisLabels
            anchors { left: parent.left; right: graph.left; top: graph.top; bottom: graph.bottom }

            RowLabel { row: 0 }
            RowLabel { row: 1 }
            RowLabel { row: 2 }
            RowLabel { row: 3 }
            RowLabel { row: 4 }
        }
        Item {
            id: horizontalAxisLabels
            anchors { left: graph.left; right: graph.right; top: graph.bottom; topMargin: 72 }

            ColumnLabel { column: 0 }
            ColumnLabel { column: 1 }
            ColumnLabel { column: 2 }
            ColumnLabel { column: 3 }
            ColumnLabel { column: 4 }
            ColumnLabel { column: 5 }
        }
        Graph {
            id: graph
            anchors { fill: parent; leftMargin: 250; rightMargin: Theme.gap; topMargin: 156; bottomMargin: 104 }

            ManagerModeRankGraphGuide { id: guide }
            Extreme { id: highestLabel; lift: 46; color: Theme.gold }
            Extreme { id: lowestLabel; lift: -42; color: Theme.line; textColor: Theme.text }
        }
    }
}
