import Vexo

// The dearest recent deals, each at the grade it was struck at.
PopularPlayersPopupFrame {
    titleKey: "$M_TRANSFER_MARKET_POPULAR_TOP_ORDER"

    Script { type: "TopOrderPopularPlayersPopup"; property Component row: PopularPlayersPopupPlayerListItem {} }

    VStack { id: listItems; spacing: Theme.gapSmall }
}
