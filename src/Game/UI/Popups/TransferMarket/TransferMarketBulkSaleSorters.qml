import Vexo

// The orders of the bulk sale's reserve: rating and value.
SortersRow {
    Script { type: "TransferMarketBulkSaleSorters" }

    Sorter { id: ovrSorter; key: "$M_PLAYERLIST_SORT_OVR"; isOn: true }
    Sorter { id: valueSorter; key: "$M_PLAYERLIST_SORT_VALUE" }
}
