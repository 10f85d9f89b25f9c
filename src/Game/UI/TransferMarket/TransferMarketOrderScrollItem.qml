import Vexo

// One group of the user's orders.
TransferMarketOrderRowFrame {
    Script { type: "TransferMarketOrderScrollItem" }
}
