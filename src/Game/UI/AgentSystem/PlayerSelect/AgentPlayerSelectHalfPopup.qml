import Vexo

// Chooses the card for one player slot of a request: owned, bought on the market, or bought in bulk.
SheetFrame {
    tall: true
    titleKey: "$M_AGENT_PLAYERPOPUP_TITLE"

    Script { type: "AgentPlayerSelectHalfPopup" }

    TabNavigation {
        id: tabNavigation

        TabButton { id: ownedPlayersTabButton; key: "$M_AGENT_PLAYERPOPUP_TAB_OWNED" }
        TabButton { id: buyPlayersTabButton; key: "$M_AGENT_PLAYERPOPUP_TAB_BUY" }
        TabButton { id: bulkPurchaseButton; key: "$M_AGENT_GROWTH_UX_FILTER_001" }
    }
    AgentPlayerSelectOwnedPlayersTab { id: ownedPlayersTab }
    AgentPlayerSelectBuyPlayersTab { id: buyPlayersTab; visible: false; startsAtFirstRow: true }
    AgentBulkPurchasePlayersTab { id: bulkPurchasePlayersTab; visible: false }
}
