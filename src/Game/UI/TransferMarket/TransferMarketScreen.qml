import Vexo

// The market's tab of the hub: popular players, the user's own cards, favourites and orders.
HubFrame {
    id: screen

    // Set by code.
    property int collectableCount

    Script { type: "TransferMarketScreen" }

    Title { key: "$M_TRANSFER_MARKET_TITLE"; Layout.fillWidth: true; z: 2 }
    TabNavigation {
        id: tabs
        z: 2

        TabButton { id: popularPlayersTabButton; key: "$M_TRANSFER_MARKET_TAB_POPULAR" }
        TabButton { id: ownedPlayersTabButton; key: "$M_TRANSFER_MARKET_TAB_OWNED" }
        TabButton { id: favoritesTabButton; key: "$M_TRANSFER_MARKET_TAB_FAVORITES" }
        TabButton {
            id: ordersTabButton
            key: "$M_TRANSFER_MARKET_TAB_ORDERS"

            Badge {
                anchors { right: parent.right; verticalCenter: parent.verticalCenter; rightMargin: Theme.gapSmall }
                text: screen.collectableCount
                color: Theme.danger
                textColor: Theme.text
                visible: screen.collectableCount > 0
            }
        }
    }
    TransferMarketSearchBar { id: searchBar; autocompleteDropdown: autocompleteDropdown }
    CircularProgressBar { id: bulkSaleProgress; Layout.alignment: Qt.AlignHCenter; size: 200; z: 2 }
    // The tabs that are yet to list anything show the market's own empty state.
    EmptyState {
        id: popularPlayersTab
        icon: "trending_up"
        key: "$M_TRANSFER_MARKET_POPULAR_EMPTY"
        detailKey: "$M_TRANSFER_MARKET_POPULAR_EMPTY_DESC"
    }
    EmptyState {
        id: ownedPlayersTab
        icon: "groups"
        key: "$M_TRANSFER_MARKET_OWNED_EMPTY"
        detailKey: "$M_TRANSFER_MARKET_OWNED_EMPTY_DESC"
        visible: false
    }
    EmptyState {
        id: favoritesTab
        icon: "star_outline"
        key: "$M_TRANSFER_MARKET_FAVORITES_EMPTY"
        detailKey: "$M_TRANSFER_MARKET_FAVORITES_EMPTY_DESC"
        visible: false
    }
    TransferMarketOrdersTab { id: ordersTab; visible: false }
    // It lies over the tabs, below the search bar that opens it.
    TransferMarketSearchScreen {
        id: searchScreen
        parent: screen
        anchors { topMargin: Theme.headerHeight + searchBar.y + searchBar.height; bottomMargin: Theme.bottomMenuHeight }
        z: 10
    }
    AutocompleteDropdown {
        id: autocompleteDropdown
        parent: screen
        x: Theme.margin
        y: Theme.headerHeight + searchBar.y + searchBar.height + Theme.gapSmall
        width: parent.width - 2 * Theme.margin
        z: 11
    }
}
