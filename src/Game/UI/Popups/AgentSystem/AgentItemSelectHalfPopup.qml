import Vexo

// The held items that may fill one item condition of a request.
AgentItemSelectSheet {
    Script { type: "AgentItemSelectHalfPopup" }
}
