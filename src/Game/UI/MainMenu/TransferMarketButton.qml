import Vexo
import QtQuick.Layouts

MenuTile {
    Layout.fillHeight: true
    icon: "swap_horiz"
    key: "$M_HUB_ORDERS"
    detail.size: Theme.fontCaption
    // The buy and sell counts go on a line each where one line is too short for both.
    detail.wrapMode: Text.Wrap
    detail.maximumLineCount: 2

    Script { type: "TransferMarketButton" }
}
