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
        emptyIcon: "swap_horiz"
        emptyKey: "$M_SPID_AGENT_LIST_EMPTY"
    }
}
