import Vexo

// The dearest recent deal, and when it was struck.
PopularPlayersTileFrame {
    key: "$M_TRANSFER_MARKET_POPULAR_TOP_ORDER"
    icon: "workspace_premium"
    noDataKey: "$M_TRANSFER_MARKET_POPULAR_NO_DATA"

    Script { type: "PopularTopRatedPlayersItem" }

    Label { id: dateDisplay; size: Theme.fontSmall; color: Theme.muted }
}
