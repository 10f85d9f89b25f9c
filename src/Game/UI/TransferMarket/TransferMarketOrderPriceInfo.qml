import Vexo
import QtQuick.Layouts

// The lowest and the highest price that may be asked, and how many contracts there were.
HStack {
    spacing: Theme.gapSmall

    Script { type: "TransferMarketOrderPriceInfo" }

    TransferMarketOrderBoundPriceInfo { id: lowerPrice; key: "$M_TRANSFER_MARKET_LOWER_LIMIT" }
    TransferMarketOrderBoundPriceInfo { id: upperPrice; key: "$M_TRANSFER_MARKET_UPPER_LIMIT" }
    VStack {
        Layout.fillWidth: false
        Layout.preferredWidth: 150
        spacing: 0

        Caption { key: "$M_TRANSFER_MARKET_VOLUME"; Layout.alignment: Qt.AlignHCenter; color: Theme.muted }
        Label { id: tradingVolume; Layout.alignment: Qt.AlignHCenter; size: Theme.fontSmall; weight: Font.DemiBold }
    }
}
