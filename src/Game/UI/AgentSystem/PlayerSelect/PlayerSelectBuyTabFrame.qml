import Vexo
import QtQuick.Layouts

// The looks of a buy tab: players on the market who meet the condition, within the filter. Its script names the tab.
VStack {
    property alias searchFilter: searchFilter
    property alias sorters: sorters
    property alias hasFittingItems: hasFittingItems
    property alias scroll: scroll
    property alias noFittingItemsMessage: noFittingItemsMessage
    property alias retryAvailableMessage: retryAvailableMessage
    property alias retryButton: retryButton
    property alias emptyText: emptyText
    property alias scrollLimiter: scrollLimiter

    Layout.fillWidth: true
    Layout.fillHeight: true
    spacing: Theme.gapSmall

    AgentPlayerSearchFilter { id: searchFilter; Layout.fillWidth: true }
    PlayerManagementSorters { id: sorters; skipLockSorter: true; defaultSortValue: true; defaultSortAscending: false }
    VStack {
        id: hasFittingItems
        Layout.fillHeight: true
        spacing: 0

        AgentScrollLimiter { id: scrollLimiter; scrollView: scroll }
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
    Caption { id: emptyText; key: "$M_AGENT_PLAYERPOPUP_BUY_HINT"; color: Theme.muted; Layout.alignment: Qt.AlignHCenter; visible: false }
}
