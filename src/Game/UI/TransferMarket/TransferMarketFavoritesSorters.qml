import Vexo

// The orders of the favourites.
SortersRow {
    Script { type: "TransferMarketFavoritesSorters" }

    Sorter { id: defaultSorter; key: "$M_TRANSFER_MARKET_SORT_DEFAULT"; isOn: true }
    Sorter { id: ovrSorter; key: "$M_PLAYERLIST_SORT_OVR" }
    Sorter { id: positionSorter; key: "$M_PLAYERLIST_SORT_POSITION" }
    Sorter { id: craftSorter; key: "$M_PLAYERLIST_SORT_GRADE" }
    Sorter { id: valueSorter; key: "$M_TRANSFER_MARKET_SORT_PRICE" }
}
