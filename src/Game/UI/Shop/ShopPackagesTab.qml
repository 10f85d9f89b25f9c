import Vexo

ShopTabFrame {
    Script { type: "PackagesTab" }

    ShopProductGrid { id: grid }
}
