import Vexo

// The selected row, with what may be done with its player.
TransferMarketPlayerSearchPopupListItem {
    showsButtons: true
    implicitHeight: 300
    // The row's script lies in the base layout, which does not see the ids of this one.
    infoButton: infoButton
    compareButton: compareButton
    buyButton: buyButton

    PlayerManagementRowButton { id: infoButton; icon: "info_outline"; key: "$M_PLAYERLIST_BUTTON_INFO" }
    PlayerManagementRowButton { id: compareButton; icon: "compare_arrows"; key: "$M_PLAYERLIST_BUTTON_COMPARE" }
    PlayerManagementRowButton { id: buyButton; icon: "shopping_cart"; key: "$M_PLAYERLIST_BUTTON_BUY" }
}
