import Vexo

ScreenFrame {
    titleKey: "$M_SPID_AGENT_LIST_TITLE"

    Script { type: "PlayerExchangeListScreen" }

    PlayerExchangeSearchBar { id: searchBar }
    AdaptiveScroll {
        id: list
        spacing: Theme.gap
        itemTemplate: Component { PlayerExchangePairItem {} }
        property Component selectedItemTemplate: Component { PlayerExchangePairItem { expanded: true } }
        // Like every list, this one says when it holds nothing; a search that finds no offer is told by its popup.
        emptyIcon: "swap_horiz"
        emptyKey: "$M_SPID_AGENT_LIST_EMPTY"
    }
}
