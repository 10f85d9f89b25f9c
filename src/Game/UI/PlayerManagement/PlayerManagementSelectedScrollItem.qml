import Vexo

// The selected card, with what may be done with it. Buttons that do not apply are hidden.
PlayerManagementRowFrame {
    showsButtons: true
    implicitHeight: 476

    Script { type: "PlayerManagementScrollItem"; property Item lockButtonIcon: lockButton.glyph }

    PlayerManagementRowButton { id: infoButton; icon: "info_outline"; key: "$M_PLAYERLIST_BUTTON_INFO" }
    PlayerManagementRowButton { id: compareButton; icon: "compare_arrows"; key: "$M_PLAYERLIST_BUTTON_COMPARE" }
    PlayerManagementRowButton { id: swapButton; icon: "swap_vert"; key: "$M_PLAYERLIST_BUTTON_SWAP" }
    PlayerManagementRowButton { id: lockButton; icon: "lock"; key: "$M_PLAYERLIST_BUTTON_LOCK" }
    PlayerManagementRowButton { id: sellButton; icon: "sell"; key: "$M_PLAYERLIST_BUTTON_SELL" }
    PlayerManagementRowButton { id: lockedSellButton; icon: "sell"; key: "$M_PLAYERLIST_BUTTON_SELL"; glyph.color: Theme.faint }
    PlayerManagementRowButton { id: buyButton; icon: "shopping_cart"; key: "$M_PLAYERLIST_BUTTON_BUY" }
    PlayerManagementRowButton { id: craftButton; icon: "auto_awesome"; key: "$M_PLAYERLIST_BUTTON_CRAFT" }
    PlayerManagementRowButton { id: registerButton; icon: "person_add"; key: "$M_PLAYERLIST_BUTTON_REGISTER" }
    PlayerManagementRowButton { id: unregisterButton; icon: "person_remove"; key: "$M_PLAYERLIST_BUTTON_UNREGISTER" }
    PlayerManagementRowButton { id: releaseButton; icon: "delete_outline"; key: "$M_PLAYERLIST_BUTTON_RELEASE"; glyph.color: Theme.danger }
    PlayerManagementRowButton { id: playerAdditionalInfoButton; icon: "style"; key: "$M_PLAYERLIST_BUTTON_MORE" }
}
