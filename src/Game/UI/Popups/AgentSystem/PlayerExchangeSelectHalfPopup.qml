import Vexo

// The card to hand in for an exchange: an owned reserve card, or one bought on the market.
SheetFrame {
    titleKey: "$M_SPID_AGENT_PLAYER_SELECT_TITLE"
    tall: true

    Script { type: "PlayerExchangeSelectHalfPopup" }

    TabNavigation {
        id: tabNavigation

        TabButton { id: ownedPlayersTabButton; key: "$M_AGENT_PLAYERPOPUP_TAB_OWNED" }
        TabButton { id: buyPlayersTabButton; key: "$M_AGENT_PLAYERPOPUP_TAB_BUY" }
    }
    PlayerExchangeSelectOwnedPlayersTab { id: ownedPlayersTab }
    PlayerExchangeSelectBuyPlayersTab { id: buyPlayersTab; visible: false }
}
