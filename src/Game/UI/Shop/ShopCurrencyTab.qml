import Vexo

ShopTabFrame {
    Script { type: "CurrencyTab" }

    ShopProductGrid { id: grid }
}
