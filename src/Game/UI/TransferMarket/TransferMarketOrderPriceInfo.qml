import Vexo
import QtQuick.Layouts

// The lowest and the highest price that may be asked, and how many contracts there were.
HStack {
    spacing: Theme.gapSmall

    Script { type: "TransferMarketOrderPriceInfo" }

    TransferMarketOrderBoundPriceInfo { id: lowerPrice; key: "$M_TRANSFER_MARKET_LOWER_LIMIT" }
    TransferMarketOrderBoundPriceInfo { id: upperPrice; key: "$M_TRANSFER_MARKET_UPPER_LIMIT" }
    // Boxed like the limits beside it, though it is only read.
    Rectangle {
        id: volumeBox

        Layout.fillWidth: true
        Layout.fillHeight: true
        implicitWidth: 140
        implicitHeight: volume.implicitHeight + Theme.gap
        radius: Theme.radiusSmall
        color: Theme.raised

        VStack {
            id: volume
            anchors.centerIn: parent
            spacing: 0

            Caption { key: "$M_TRANSFER_MARKET_VOLUME"; Layout.alignment: Qt.AlignHCenter; color: Theme.muted }
            Label { id: tradingVolume; Layout.alignment: Qt.AlignHCenter; size: Theme.fontSmall; weight: Font.DemiBold }
        }
    }
}
