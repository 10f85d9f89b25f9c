import Vexo

SheetFrame {
    titleKey: "$M_SPID_AGENT_PLAYER_SELECT_TITLE"
    tall: true

    Script { type: "PlayerExchangeSelectHalfPopup" }

    AdaptiveScroll {
        id: list
        spacing: Theme.gapSmall
        itemTemplate: Component { PlayerExchangeSelectPlayerRow {} }
        emptyIcon: "person_search"
        emptyKey: "$M_SPID_AGENT_PLAYER_SELECT_EMPTY"
    }
}
