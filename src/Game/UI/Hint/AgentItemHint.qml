import Vexo

HintFrame {
    Script { type: "AgentItemHint" }

    Label { id: amount; size: Theme.fontSmall; weight: Font.Bold; color: Theme.gold }
}
