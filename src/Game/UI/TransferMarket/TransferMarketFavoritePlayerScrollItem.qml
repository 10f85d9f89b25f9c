import Vexo

// One favourite.
TransferMarketFavoriteRowFrame {
    Script { type: "TransferMarketFavoritePlayerScrollItem" }
}
