import Vexo

// A price at a point of the graph, which is its parent: `across` and `up` are shares of it from the bottom-left corner.
Rectangle {
    property real across
    property real up
    // Above the point when positive, below it when negative.
    property real lift: 52
    property color suffixColor: Theme.muted

    x: Math.max(0, Math.min(parent.width * across - width / 2, parent.width - width))
    y: parent.height * (1 - up) - height / 2 - lift
    implicitWidth: label.implicitWidth + 32
    implicitHeight: 52
    radius: 14
    color: Theme.raised
    border { color: Theme.line; width: 2 }
    visible: false

    Script { type: "PriceGraphLabel" }

    CurrencyDisplay { id: label; anchors.centerIn: parent; size: Theme.fontCaption; icon.visible: false }
}
