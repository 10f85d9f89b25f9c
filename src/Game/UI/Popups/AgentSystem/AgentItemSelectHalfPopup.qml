import Vexo
import QtQuick.Layouts

// The held items that may fill one item condition of a request.
SheetFrame {
    tall: true
    titleKey: "$M_AGENT_ITEM_SELECT_TITLE"

    Script { type: "AgentItemSelectHalfPopup" }

    Item {
        id: hasFittingItems
        Layout.fillWidth: true
        Layout.fillHeight: true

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
