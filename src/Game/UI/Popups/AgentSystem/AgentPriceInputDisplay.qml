import Vexo

// The leading digits of a price, typed, before the fixed block of its trailing digits.
PriceDigitsField {
    id: field
    key: "$M_AGENT_GROWTH_UX_FILTER_018"
    input.characterLimit: 14

    Script { type: "AgentPriceInputDisplay"; property Item priceInput: field.input; property Item unitDisplay: field.unit }
}
