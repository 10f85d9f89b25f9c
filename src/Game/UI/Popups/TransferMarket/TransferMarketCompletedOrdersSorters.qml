import Vexo

// The orders of the sold orders: rating, coupons and price.
SortersRow {
    Script { type: "TransferMarketCompletedOrdersSorters" }

    Sorter { id: ovrSorter; key: "$M_PLAYERLIST_SORT_OVR" }
    Sorter { id: couponsSorter; key: "$M_TRANSFER_MARKET_SORT_COUPONS" }
    Sorter { id: priceSorter; key: "$M_TRANSFER_MARKET_SORT_PRICE"; isOn: true }
}
