import Vexo
import QtQuick.Layouts

// The cards that may be spent on the target, with each one's share of the chance, and the market's cards that may
// be bought for it.
SheetFrame {
    tall: true
    titleKey: "$M_PLAYERCRAFT_SELECT_MATERIAL"

    Script { type: "CraftingMaterialPlayerHalfPopup" }

    TabNavigation {
        id: tabNavigation

        TabButton { id: ownedTabButton; key: "$M_PLAYERCRAFT_MATERIAL_TAB_OWNED" }
        TabButton { id: buyTabButton; key: "$M_PLAYERCRAFT_MATERIAL_TAB_BUY" }
        TabButton { id: bulkPurchaseButton; key: "$M_PLAYERCRAFT_MATERIAL_TAB_BULK" }
    }
    VStack {
        id: ownedTab
        Layout.fillWidth: true
        Layout.fillHeight: true
        spacing: Theme.gapSmall

        SortingTab {
            id: sortingTab
            SortingTabButton { key: "$M_PLAYERCRAFT_SORT_CHANCE" }
            SortingTabButton { key: "$M_PLAYERLIST_SORT_OVR" }
            SortingTabButton { key: "$M_PLAYERLIST_SORT_POSITION" }
            SortingTabButton { key: "$M_PLAYERLIST_SORT_GRADE" }
            SortingTabButton { key: "$M_PLAYERLIST_SORT_VALUE" }
            SortingTabButton { id: lockSortingButton; key: "$M_PLAYERCRAFT_SORT_LOCK" }
        }
        AdaptiveScroll {
            id: list
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: Theme.gapSmall
            itemTemplate: Component { CraftingTargetMaterialPlayerListItem {} }
            // The first screenful, built with the popup.
            spareRowCount: 8
            emptyIcon: "group_off"
            emptyKey: "$M_PLAYERCRAFT_MATERIAL_EMPTY"
        }
        HStack {
            spacing: Theme.gap
            LinkButton { id: probabilityNoticeLink; key: "$M_PLAYERCRAFT_PROB_NOTICE"; visible: false }
            PrimaryButton { id: confirmButton; key: "$COMMON_CONFIRM"; Layout.fillWidth: true }
        }
    }
    AgentPlayerSelectBuyPlayersTab { id: buyTab; visible: false }
    AgentBulkPurchasePlayersTab { id: bulkPurchaseTab; visible: false }
}
