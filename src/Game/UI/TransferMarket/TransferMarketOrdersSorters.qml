import Vexo

// The orders of the orders tab.
SortersRow {
    Script { type: "TransferMarketOrdersSorters" }

    Sorter { id: defaultSorter; key: "$M_TRANSFER_MARKET_SORT_DEFAULT"; isOn: true }
    Sorter { id: ovrSorter; key: "$M_PLAYERLIST_SORT_OVR" }
    Sorter { id: positionSorter; key: "$M_PLAYERLIST_SORT_POSITION" }
    Sorter { id: craftSorter; key: "$M_PLAYERLIST_SORT_GRADE" }
    Sorter { id: priceSorter; key: "$M_TRANSFER_MARKET_SORT_PRICE" }
}
