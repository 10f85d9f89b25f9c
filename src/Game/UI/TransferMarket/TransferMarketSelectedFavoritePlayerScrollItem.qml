import Vexo

// The selected favourite, with the card's buttons.
TransferMarketFavoriteRowFrame {
    isSelected: true

    Script { type: "TransferMarketFavoritePlayerScrollItem" }
}
