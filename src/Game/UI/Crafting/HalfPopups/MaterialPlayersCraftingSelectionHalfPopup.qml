import Vexo

// The user's cards that may be spent on the target, with each one's share of the chance.
SheetFrame {
    tall: true
    titleKey: "$M_PLAYERCRAFT_SELECT_MATERIAL"

    Script { type: "CraftingMaterialPlayerHalfPopup" }

    HStack {
        id: tabs
        spacing: Theme.gapSmall
        Chip { id: ownedTab; key: "$M_PLAYERCRAFT_MATERIAL_TAB_OWNED"; isOn: true; group: tabs; Layout.fillWidth: true }
    }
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
