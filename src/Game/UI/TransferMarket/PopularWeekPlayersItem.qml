import Vexo

// The week's biggest riser, by how much and by what share.
PopularPlayersTileFrame {
    key: "$M_TRANSFER_MARKET_POPULAR_WEEK"
    icon: "trending_up"
    noDataKey: "$M_TRANSFER_MARKET_POPULAR_WEEK_NO_DATA"

    Script { type: "PopularWeekPlayersItem" }

    IncreasedPriceInfo { id: increasePriceInfo }
}
