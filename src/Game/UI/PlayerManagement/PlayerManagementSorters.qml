import Vexo

// The orders of a player list. The default one sorts ascending first, so that its first tap reverses it.
SortersRow {
    id: row

    property bool skipLockSorter
    property bool defaultSortOvr
    property bool defaultSortValue
    property bool defaultSortAscending: true

    Script { type: "PlayerManagementSorters" }

    Sorter { id: defaultSorter; key: "$M_PLAYERLIST_SORT_DEFAULT"; isOn: true }
    Sorter { id: ovrSorter; key: "$M_PLAYERLIST_SORT_OVR" }
    Sorter { id: positionSorter; key: "$M_PLAYERLIST_SORT_POSITION" }
    Sorter { id: craftSorter; key: "$M_PLAYERLIST_SORT_GRADE" }
    Sorter { id: lockSorter; icon: "lock"; key: "" }
    Sorter { id: valueSorter; key: "$M_PLAYERLIST_SORT_VALUE" }
}
