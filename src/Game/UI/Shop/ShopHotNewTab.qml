import Vexo

ShopTabFrame {
    Script { type: "HotNewTab" }

    HotNewBanner { z: 1 }
    ShopProductGrid { id: grid }
}
