import Vexo

// The most searched players of all positions.
PopularPlayersPopupFrame {
    titleKey: "$M_TRANSFER_MARKET_POPULAR_SEARCH"

    Script { type: "SearchPopularPlayersPopup"; property Component row: PopularPlayersPopupPlayerListItem {} }

    VStack { id: listItems; spacing: Theme.gapSmall }
}
