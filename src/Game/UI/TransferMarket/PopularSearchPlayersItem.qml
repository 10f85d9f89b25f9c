import Vexo

// The most searched player, and how often he was looked up.
PopularPlayersTileFrame {
    key: "$M_TRANSFER_MARKET_POPULAR_SEARCH"
    icon: "search"

    Script { type: "PopularSearchPlayersItem" }

    Label { id: searchCounter; size: Theme.fontSmall; color: Theme.muted }
}
