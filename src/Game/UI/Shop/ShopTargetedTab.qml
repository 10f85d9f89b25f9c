import Vexo

ShopTabFrame {
    Script { type: "TargetedProductsTab" }

    ShopProductGrid { id: grid }
}
