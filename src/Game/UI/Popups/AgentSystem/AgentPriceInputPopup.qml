import Vexo

// The highest price per player of a bulk purchase.
DialogFrame {
    titleKey: "$M_AGENT_GROWTH_UX_FILTER_010"

    Script { type: "AgentPriceInputPopup" }

    Paragraph { key: "$M_AGENT_GROWTH_UX_FILTER_019"; color: Theme.muted }
    AgentPriceInputDisplay { id: priceInputDisplay }
    PrimaryButton { id: confirmButton; key: "$COMMON_CONFIRM" }
}
