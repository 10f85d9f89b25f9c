import Vexo
import QtQuick.Layouts

// The players that the user follows on the market, at their grades. One un-starred here stays until the tab is left.
VStack {
    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.preferredHeight: 0
    spacing: Theme.gap

    Script { type: "TransferMarketFavoritesTab" }

    Card {
        id: focusedItem
        padding: Theme.gap
        color: Theme.raised
        visible: false

        Caption { key: "$M_TRANSFER_MARKET_COMPARE_PICK"; color: Theme.muted }
        HStack {
            PlayerSummary { id: focusedSummary; showsSalary: false }
            CloseButton { id: resetFocusButton }
        }
    }
    VStack {
        id: scrollContainer
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredHeight: 0
        spacing: Theme.gap

        TransferMarketFavoritesSorters { id: sorters; z: 1 }
        AdaptiveScroll {
            id: list
            Layout.preferredHeight: 0
            itemTemplate: Component { TransferMarketFavoritePlayerScrollItem {} }
            property Component selectedTemplate: Component { TransferMarketSelectedFavoritePlayerScrollItem {} }
            visibilityThreshold: 0
            emptyIcon: "star_outline"
            emptyKey: "$M_TRANSFER_MARKET_FAVORITES_EMPTY"
        }
    }
    EmptyState {
        id: noFavoritesMessage
        icon: "star_outline"
        key: "$M_TRANSFER_MARKET_FAVORITES_EMPTY"
        detailKey: "$M_TRANSFER_MARKET_FAVORITES_EMPTY_DESC"
        visible: false
    }
}
