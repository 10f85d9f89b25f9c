import Vexo
import QtQuick.Layouts

// The market's tab of the hub: popular players, the user's own cards, favourites and orders.
HubFrame {
    id: screen

    // Set by code.
    property int collectableCount
    property bool searching

    overBars: searching

    Script { type: "TransferMarketScreen" }

    Title { id: screenTitle; key: screen.searching ? "$M_TM_SEARCH_TITLE" : "$M_TRANSFER_MARKET_TITLE"; Layout.fillWidth: true; z: 2 }
    TabNavigation {
        id: tabs
        z: 2

        TabButton { id: popularPlayersTabButton; key: "$M_TRANSFER_MARKET_TAB_POPULAR" }
        TabButton { id: ownedPlayersTabButton; key: "$M_TRANSFER_MARKET_TAB_OWNED" }
        TabButton { id: favoritesTabButton; key: "$M_TRANSFER_MARKET_TAB_FAVORITES" }
        TabButton {
            id: ordersTabButton
            key: "$M_TRANSFER_MARKET_TAB_ORDERS"
            // The name makes room for the count beside it.
            label.anchors.rightMargin: collectableBadge.visible ? collectableBadge.width + 2 * Theme.gapSmall : 0

            Badge {
                id: collectableBadge
                anchors { right: parent.right; verticalCenter: parent.verticalCenter; rightMargin: Theme.gapSmall }
                text: screen.collectableCount
                color: Theme.danger
                visible: screen.collectableCount > 0
            }
        }
    }
    TransferMarketSearchBar { id: searchBar; autocompleteDropdown: autocompleteDropdown }
    CircularProgressBar { id: bulkSaleProgress; Layout.alignment: Qt.AlignHCenter; size: 200; z: 2 }
    // The tabs and the search hold most of the screen's objects: they are built after the rest of the screen, each in
    // steps of its own.
    HiddenTab { id: popularPlayersTab; source: Component { TransferMarketPopularityTab { anchors.fill: parent } } }
    HiddenTab { id: ownedPlayersTab; source: Component { TransferMarketOwnedPlayersTab { anchors.fill: parent } } }
    HiddenTab { id: favoritesTab; source: Component { TransferMarketFavoritesTab { anchors.fill: parent } } }
    HiddenTab { id: ordersTab; source: Component { TransferMarketOrdersTab { anchors.fill: parent } } }
    // It lies over the tabs, below the search bar that opens it.
    Stock {
        id: searchScreen
        parent: screen
        anchors { fill: parent; topMargin: screen.pageTop + searchBar.y + searchBar.height }
        z: 10
        source: Component { TransferMarketSearchScreen {} }
        count: 1
    }
    AutocompleteDropdown {
        id: autocompleteDropdown
        parent: screen
        x: Theme.margin
        y: screen.pageTop + searchBar.y + searchBar.height + Theme.gapSmall
        width: parent.width - 2 * Theme.margin
        z: 11
    }

    // A tab, hidden until it is chosen.
    component HiddenTab: Stock {
        count: 1
        visible: false
        Layout.fillWidth: true
        Layout.fillHeight: true
    }
}
