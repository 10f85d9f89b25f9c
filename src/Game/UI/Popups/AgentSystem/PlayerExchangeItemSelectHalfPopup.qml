import Vexo

SheetFrame {
    titleKey: "$M_AGENT_ITEM_SELECT_TITLE"

    Script { type: "PlayerExchangeItemSelectHalfPopup" }

    AdaptiveScroll {
        id: list
        Layout.preferredHeight: 720
        spacing: Theme.gapSmall
        itemTemplate: Component { PlayerExchangeItemSelectRow {} }
        emptyIcon: "inventory_2"
        emptyKey: "$M_AGENT_ITEM_SELECT_EMPTY"
    }
}
