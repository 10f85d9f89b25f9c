import Vexo

// The held items of the kind one exchange slot needs.
AgentItemSelectSheet {
    Script { type: "PlayerExchangeItemSelectHalfPopup" }
}
