import Vexo

PlayerSelectBuyTabFrame {
    Script { type: "AgentPlayerSelectBuyPlayersTab" }
}
