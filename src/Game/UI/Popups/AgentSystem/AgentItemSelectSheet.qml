import Vexo
import QtQuick.Layouts

// The held items of the kind one material slot needs, for a request's condition and for an exchange's slot alike.
SheetFrame {
    property alias scroll: scroll
    property alias hasFittingItems: hasFittingItems
    property alias noFittingItemsMessage: noFittingItemsMessage

    titleKey: "$M_AGENT_ITEM_SELECT_TITLE"

    // As tall as its rows, as far as the screen allows: a slot is mostly served by one kind of item or two.
    Item {
        id: hasFittingItems
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredHeight: scroll.scrollView.contentHeight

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
