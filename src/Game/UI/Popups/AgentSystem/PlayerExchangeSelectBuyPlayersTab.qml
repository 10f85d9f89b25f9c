import Vexo
import QtQuick.Layouts

// Cards on the market that some exchange offer takes.
VStack {
    Layout.fillWidth: true
    Layout.fillHeight: true
    spacing: Theme.gapSmall

    Script { type: "PlayerExchangeSelectBuyPlayersTab" }

    PlayerManagementSorters { id: sorters; skipLockSorter: true; defaultSortValue: true; defaultSortAscending: false }
    VStack {
        id: hasFittingItems
        Layout.fillHeight: true

        AdaptiveScroll {
            id: scroll
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0
            itemTemplate: Component { AgentPlayerSelectScrollItem {} }
            emptyIcon: "storefront"
            emptyKey: "$M_AGENT_PLAYERPOPUP_BUY_EMPTY"
        }
    }
    EmptyState {
        id: noFittingItemsMessage
        icon: "person_search"
        key: "$M_AGENT_PLAYERPOPUP_BUY_NOT_FOUND"
        visible: false
    }
    VStack {
        id: retryAvailableMessage
        Layout.fillHeight: true
        visible: false

        EmptyState { icon: "refresh"; key: "$M_AGENT_PLAYERPOPUP_BUY_RETRY"; detailKey: "$M_AGENT_PLAYERPOPUP_BUY_RETRY_DESC" }
        PrimaryButton { id: retryButton; key: "$M_AGENT_PLAYERPOPUP_BUY_RETRY_BUTTON"; Layout.alignment: Qt.AlignHCenter }
    }
}
