import Vexo

// The user's cards that may be spent on the target, with each one's share of the chance.
SheetFrame {
    tall: true
    titleKey: "$M_PLAYERCRAFT_SELECT_MATERIAL"

    Script { type: "CraftingMaterialPlayerHalfPopup" }

    TabNavigation {
        id: tabNavigation

        TabButton { id: ownedTabButton; key: "$M_PLAYERCRAFT_MATERIAL_TAB_OWNED" }
        TabButton { id: buyTabButton; key: "$M_AGENT_PLAYERPOPUP_TAB_BUY" }
        TabButton { id: bulkPurchaseButton; key: "$M_AGENT_GROWTH_UX_FILTER_001" }
    }
    VStack {
        id: ownedTab
        Layout.fillHeight: true
        spacing: Theme.gap

        AdaptiveScroll {
            id: list
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: Theme.gapSmall
            itemTemplate: Component { CraftingMaterialPlayerListItem {} }
            emptyIcon: "group_off"
            emptyKey: "$M_PLAYERCRAFT_MATERIAL_EMPTY"
        }
        PrimaryButton { id: confirmButton; key: "$COMMON_CONFIRM" }
    }
    CraftingMaterialBuyPlayerTab { id: buyTab; visible: false }
    CraftingMaterialBulkPurchasePlayersTab { id: bulkPurchaseTab; visible: false }
}
