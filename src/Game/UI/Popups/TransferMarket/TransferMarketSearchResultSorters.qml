import Vexo

// The orders of a search's results; the rating sorts from the best down at first.
SortersRow {
    property bool defaultSortAscending: false

    Script { type: "TransferMarketSearchResultSorters" }

    Sorter { id: ovrSorter; key: "$M_PLAYERLIST_SORT_OVR"; isOn: true }
    Sorter { id: positionSorter; key: "$M_PLAYERLIST_SORT_POSITION" }
    Sorter { id: craftSorter; key: "$M_PLAYERLIST_SORT_GRADE" }
    Sorter { id: valueSorter; key: "$M_PLAYERLIST_SORT_VALUE" }
}
