import Vexo

PlayerSelectBuyTabFrame {
    Script { type: "CraftingMaterialBuyPlayerTab" }
}
