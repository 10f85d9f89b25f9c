import Vexo
import QtQuick.Layouts

// The user's reserve cards that meet the condition.
VStack {
    Layout.fillWidth: true
    Layout.fillHeight: true
    spacing: Theme.gapSmall

    Script { type: "AgentPlayerSelectOwnedPlayersTab" }

    // A card handed over is gone: the cheapest come first.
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
            emptyIcon: "group_off"
            emptyKey: "$M_AGENT_PLAYERPOPUP_NO_PLAYER"
        }
    }
    EmptyState {
        id: noFittingItemsMessage
        icon: "person_search"
        key: "$M_AGENT_PLAYERPOPUP_NO_PLAYER"
        detailKey: "$M_AGENT_PLAYERPOPUP_NO_PLAYER_DESC"
        visible: false
    }
}
