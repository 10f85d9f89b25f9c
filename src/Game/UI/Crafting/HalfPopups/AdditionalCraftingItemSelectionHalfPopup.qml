import Vexo
import QtQuick.Layouts

// The protection, BP protection or retry that goes with a craft.
SheetFrame {
    // Tall while the tabs switch between lists of their own; the retry items alone, as tall as their rows.
    tall: tabBar.visible || bpPanel.visible
    titleKey: "$M_PLAYERCRAFT_PROTECT_POPUP_TITLE"

    Script { type: "AdditionalCraftingItemSelectionHalfPopup"; property Item bpApplyButton: bpPanel.applyButton }

    HStack {
        spacing: Theme.gapSmall
        Paragraph { id: description; size: Theme.fontSmall; color: Theme.muted; Layout.fillWidth: true }
        Icon { id: protectionIcon; name: "shield"; size: 48; color: Theme.accent; visible: false }
        Icon { id: bpProtectionIcon; name: "savings"; size: 48; color: Theme.gold; visible: false }
    }
    VStack {
        id: tabBar
        Layout.fillWidth: true
        spacing: 0

        TabNavigation {
            id: tabNavigation
            TabButton { id: protectionTabButton; key: "$M_PLAYERCRAFT_ITEM_PROTECTION_BUTTON_MS2408" }
            TabButton { id: bpTabButton; key: "$M_PLAYERCRAFT_PROTECT_POPUP_BP_PROTECT_TITLE" }
        }
    }
    VStack {
        id: itemList
        Layout.fillWidth: true
        Layout.fillHeight: true
        spacing: Theme.gapSmall

        SortingTab {
            id: sortingTab
            SortingTabButton { key: "$M_PLAYERCRAFT_SORT_DEFAULT" }
            SortingTabButton { key: "$M_PLAYERCRAFT_SORT_NAME" }
            SortingTabButton { key: "$M_PLAYERCRAFT_SORT_VALIDITY" }
            SortingTabButton { id: retrySortButton; key: "$M_PLAYERCRAFT_SORT_RETRY_COUNT" }
        }
        EmptyState { id: noItemsFound; icon: "shield"; key: "$M_PLAYERCRAFT_ITEM_POPUP_NOITEM_PROTECTION"; visible: false; Layout.fillWidth: true }
        EmptyState { id: noRetryItemsFound; icon: "replay"; key: "$M_PLAYERCRAFT_ITEM_POPUP_NOITEM_RETRY"; visible: false; Layout.fillWidth: true }
        AdaptiveScroll {
            id: list
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: scrollView.contentHeight
            spacing: Theme.gapSmall
            itemTemplate: Component { ProtectionRetryItem {} }
        }
    }
    BpCraftProtectPanel { id: bpPanel; visible: false }
}
