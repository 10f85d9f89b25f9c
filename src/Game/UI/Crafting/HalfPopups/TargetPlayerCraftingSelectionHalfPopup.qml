import Vexo

// The cards that may be upgraded; a tap makes one the target.
SheetFrame {
    tall: true
    titleKey: "$M_PLAYERCRAFT_SELECT_TARGET"

    Script { type: "CraftingTargetPlayerHalfPopup" }

    HStack {
        id: categoryTab
        spacing: Theme.gapSmall

        Chip { id: startTeamButton; key: "$M_PLAYERCRAFT_CATEGORY_TEAM"; group: categoryTab; Layout.fillWidth: true }
        Chip { id: unregisteredButton; key: "$M_PLAYERCRAFT_CATEGORY_RESERVE"; group: categoryTab; Layout.fillWidth: true }
        Label { id: unregisteredCount; color: Theme.muted }
    }
    AdaptiveScroll {
        id: list
        Layout.fillWidth: true
        Layout.fillHeight: true
        spacing: Theme.gapSmall
        itemTemplate: Component { CraftingTargetPlayerListItem {} }
        emptyIcon: "group_off"
        emptyKey: "$M_PLAYERCRAFT_TARGET_EMPTY"
    }
}
