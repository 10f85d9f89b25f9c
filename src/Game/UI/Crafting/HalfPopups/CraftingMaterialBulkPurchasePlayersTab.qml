import Vexo

BulkPurchasePlayersTabFrame {
    Script { type: "CraftingMaterialBulkPurchasePlayersTab" }
}
