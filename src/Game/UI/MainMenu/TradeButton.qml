import Vexo
import QtQuick.Layouts

MenuTile {
    Layout.fillHeight: true
    icon: "autorenew"
    key: "$M_HUB_TRADE"
    detail.key: "$M_HUB_TRADE_DETAIL"

    Script { type: "TradeButton" }
}
