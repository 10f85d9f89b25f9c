import Vexo

// The week's risers: by how much, then by what share, each group numbered from one.
PopularPlayersPopupFrame {
    titleKey: "$M_TRANSFER_MARKET_POPULAR_WEEK"

    Script {
        type: "WeekPopularPlayersPopup"
        property Component row: PopularPlayersPopupPlayerListItem {}
        property Item listItems: priceListItems
    }

    VStack {
        id: priceListItems
        spacing: Theme.gapSmall

        Overline { key: "$M_TRANSFER_MARKET_POPULAR_WEEK_PRICE"; color: Theme.muted }
    }
    VStack {
        id: rateListItems
        spacing: Theme.gapSmall

        Overline { key: "$M_TRANSFER_MARKET_POPULAR_WEEK_RATE"; color: Theme.muted }
    }
}
