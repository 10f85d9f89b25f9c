import Vexo
import QtQuick.Layouts

// One price level of the order book: the price and how many orders ask it, or a dash. `sell` colours the count.
Pressable {
    id: row

    property bool sell

    Layout.fillWidth: true
    implicitWidth: 160
    implicitHeight: 52

    Script { type: "TransferMarketOrderSummaryDetailItem"; property Item button: row }

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusSmall / 2
        color: row.pressed ? Theme.raised : "transparent"
    }
    CurrencyDisplay {
        id: price
        anchors { left: parent.left; leftMargin: Theme.gapSmall; verticalCenter: parent.verticalCenter }
        size: Theme.fontSmall
        icon.visible: false
        // The levels of the book are read against each other.
        showAll: true
    }
    Label {
        id: count
        anchors { right: parent.right; rightMargin: Theme.gapSmall; verticalCenter: parent.verticalCenter }
        size: Theme.fontSmall
        weight: Font.DemiBold
        color: row.sell ? Theme.danger : Theme.accent
    }
    Label {
        id: dash
        anchors.centerIn: parent
        text: "-"
        size: Theme.fontSmall
        color: Theme.faint
    }
}
