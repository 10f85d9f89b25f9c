import Vexo
import QtQuick.Layouts

// The reserve cards that some exchange offer takes.
VStack {
    Layout.fillWidth: true
    Layout.fillHeight: true
    spacing: Theme.gapSmall

    Script { type: "PlayerExchangeSelectOwnedPlayersTab" }

    PlayerManagementSorters { id: sorters; skipLockSorter: true; defaultSortOvr: true; defaultSortAscending: true }
    VStack {
        id: hasFittingItems
        Layout.fillHeight: true

        AdaptiveScroll {
            id: scroll
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0
            itemTemplate: Component { AgentPlayerSelectScrollItem {} }
            emptyIcon: "group_off"
            emptyKey: "$M_SPID_AGENT_PLAYER_SELECT_EMPTY"
        }
    }
    EmptyState {
        id: noFittingItemsMessage
        icon: "person_search"
        key: "$M_SPID_AGENT_PLAYER_SELECT_EMPTY"
        visible: false
    }
}
