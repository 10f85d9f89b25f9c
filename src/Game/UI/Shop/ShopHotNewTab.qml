import Vexo

ShopTabFrame {
    Script { type: "HotNewTab" }

    ShopProductGrid { id: grid }
}
