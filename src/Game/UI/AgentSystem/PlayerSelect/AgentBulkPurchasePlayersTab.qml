import Vexo

BulkPurchasePlayersTabFrame {
    Script { type: "AgentBulkPurchasePlayersTab" }
}
