import Vexo
import QtQuick.Layouts

// The cards that may be upgraded; a tap makes one the target.
SheetFrame {
    tall: true
    titleKey: "$M_PLAYERCRAFT_SELECT_TARGET"

    Script { type: "CraftingTargetPlayerHalfPopup" }

    HStack {
        spacing: Theme.gapSmall

        Picture { id: clubLogo; Layout.preferredWidth: 72; Layout.preferredHeight: 72 }
        CategoryTab {
            id: categoryTab
            Chip { id: startTeamButton; key: "$M_PLAYERCRAFT_CATEGORY_TEAM"; isOn: true; group: categoryTab; Layout.fillWidth: true }
            Chip { id: unregisteredButton; key: "$M_PLAYERCRAFT_CATEGORY_RESERVE"; group: categoryTab; Layout.fillWidth: true }
        }
        Label { id: unregisteredCount; color: Theme.muted }
    }
    SortingTab {
        id: sortingTab
        SortingTabButton { key: "$M_PLAYERCRAFT_SORT_DEFAULT" }
        SortingTabButton { id: ovrSortButton; key: "$M_PLAYERLIST_SORT_OVR" }
        SortingTabButton { key: "$M_PLAYERLIST_SORT_POSITION" }
        SortingTabButton { key: "$M_PLAYERLIST_SORT_GRADE" }
        SortingTabButton { key: "$M_PLAYERLIST_SORT_VALUE" }
        SortingTabButton { key: "$M_PLAYERCRAFT_SORT_LOCK" }
    }
    AdaptiveScroll {
        id: list
        Layout.fillWidth: true
        Layout.fillHeight: true
        spacing: Theme.gapSmall
        itemTemplate: Component { CraftingTargetPlayerListItem {} }
        // The first screenful, built with the popup.
        spareRowCount: 8
        emptyIcon: "group_off"
        emptyKey: "$M_PLAYERCRAFT_TARGET_EMPTY"
    }
}
