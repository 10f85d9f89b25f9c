import Vexo

// The dates under a graph, each at its day: so many days before today.
Item {
    id: axis

    property var dayOffsets: [-30, -23, -15, -7, -1]

    component DayLabel: Caption {
        property int index

        x: Math.max(0, Math.min(axis.width * (30 + axis.dayOffsets[index]) / 29 - width / 2, axis.width - width))
        size: Theme.fontCaption
    }

    implicitHeight: 48

    Script { type: "PriceGraphAxis" }

    Item {
        id: horizontalAxisLabels
        anchors.fill: parent

        DayLabel { index: 0 }
        DayLabel { index: 1 }
        DayLabel { index: 2 }
        DayLabel { index: 3 }
        DayLabel { index: 4 }
    }
}
