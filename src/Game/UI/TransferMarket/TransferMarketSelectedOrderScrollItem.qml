import Vexo
import QtQuick.Layouts

// The selected group: an open one can be cancelled or listed again; a completed one shows its price.
TransferMarketOrderRowFrame {
    isSelected: true
    implicitHeight: Math.max(300, contentHeight)

    Script { type: "TransferMarketOrderScrollItem" }

    SecondaryButton { id: cancelOrderButton; key: "$M_TRANSFER_MARKET_SELLLIST_BUTTON_CANCEL"; Layout.fillWidth: true; color: Theme.card }
    PrimaryButton { id: restartOrderButton; key: "$M_TRANSFER_MARKET_SELLLIST_BUTTON_RESTART"; Layout.fillWidth: true }
}
