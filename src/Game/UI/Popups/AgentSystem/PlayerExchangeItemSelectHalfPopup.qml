import Vexo
import QtQuick.Layouts

// The held items of the kind one exchange slot needs.
SheetFrame {
    titleKey: "$M_AGENT_ITEM_SELECT_TITLE"

    Script { type: "PlayerExchangeItemSelectHalfPopup" }

    Item {
        id: hasFittingItems
        Layout.fillWidth: true
        Layout.preferredHeight: 720

        AdaptiveScroll {
            id: scroll
            anchors.fill: parent
            spacing: Theme.gapSmall
            itemTemplate: Component { AgentItemSelectScrollItem {} }
        }
    }
    EmptyState {
        id: noFittingItemsMessage
        icon: "inventory_2"
        key: "$M_AGENT_ITEM_SELECT_EMPTY"
    }
}
