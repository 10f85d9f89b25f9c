import Vexo

// The most searched player, where he plays best, and how often he was looked up; his price is in the list.
PopularPlayersTileFrame {
    key: "$M_TRANSFER_MARKET_POPULAR_SEARCH"
    icon: "search"
    noDataKey: "$M_TRANSFER_MARKET_POPULAR_SEARCH_NO_DATA"
    priceDisplay.visible: false

    Script { type: "PopularSearchPlayersItem" }

    PlayerPositionDisplay { id: positionDisplay; size: 36 }
    Label { id: searchCounter; size: Theme.fontSmall; color: Theme.muted }
}
