import Vexo
import QtQuick.Layouts

MenuTile {
    Layout.fillHeight: true
    icon: "swap_horiz"
    key: "$M_HUB_ORDERS"
    detail.size: Theme.fontCaption

    Script { type: "TransferMarketButton" }
}
