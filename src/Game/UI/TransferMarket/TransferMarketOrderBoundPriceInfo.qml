import Vexo
import QtQuick.Layouts

// A price limit with its name; a tap picks it.
Pressable {
    id: bound

    property alias key: name.key

    Layout.fillWidth: true
    implicitWidth: 140
    implicitHeight: column.implicitHeight + Theme.gap

    Script { type: "TransferMarketOrderBoundPriceInfo"; property Item button: bound }

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusSmall
        color: bound.pressed ? Theme.line : Theme.raised
    }
    VStack {
        id: column
        anchors.centerIn: parent
        spacing: 0

        Caption { id: name; Layout.alignment: Qt.AlignHCenter; color: Theme.muted }
        // To the digit, as the price they bound is.
        CurrencyDisplay { id: display; Layout.alignment: Qt.AlignHCenter; currency: "Bp"; size: Theme.fontSmall; showAll: true }
    }
}
