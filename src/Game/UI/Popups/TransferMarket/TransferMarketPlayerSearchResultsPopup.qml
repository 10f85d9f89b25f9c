import Vexo
import QtQuick.Layouts

// The players that a search found, the selected one's details and price history above the list.
SheetFrame {
    id: popup

    tall: true
    titleKey: "$M_TM_SEARCH_RESULT_TITLE"

    Script {
        type: "TransferMarketPlayerSearchResultPopup"
        property Component itemTemplate: TransferMarketPlayerSearchPopupListItem {}
        property Component selectedItemTemplate: TransferMarketPlayerSearchPopupSelectedListItem {}
        property real itemSize: 160
        // The row and, below it, its buttons at their full touch height, which 250 would squeeze.
        property real selectedItemSize: 300
        property real delayBetweenAnimatingPlayersIn: 0.03
    }

    // While a partner for a comparison is picked, the list takes its room.
    Card {
        id: details

        Layout.fillWidth: true
        padding: Theme.gap
        visible: !focusedPlayerPanel.visible

        HStack {
            spacing: Theme.gap

            PlayerImageDisplay { Layout.preferredWidth: 120; Layout.preferredHeight: 120 }
            VStack {
                spacing: Theme.gapSmall

                PlayerClassNameDisplay { id: playerClassNameDisplay; Layout.fillWidth: true; shrinks: true }
                PlayerPositionDisplay { id: playerPositionDisplay }
                StarRatingDisplay { id: starRating; size: 32 }
            }
        }
        // Low enough to leave the list room for the selected row and two more.
        PriceGraphContainer { id: priceGraphContainer; graphHeight: 260; showsHint: false }
    }
    Card {
        id: tooManyResultsInfo

        Layout.fillWidth: true
        padding: Theme.gapSmall
        color: Theme.wash(Theme.gold, 0.12)

        HStack {
            spacing: Theme.gapSmall

            Icon { name: "warning"; size: 40; color: Theme.gold; Layout.alignment: Qt.AlignTop }
            Paragraph { key: "$M_TM_SEARCH_RESULT_LIMIT"; Layout.fillWidth: true; color: Theme.gold }
        }
    }
    TransferMarketSearchResultSorters { id: sorters }
    Card {
        id: focusedPlayerPanel

        Layout.fillWidth: true
        padding: Theme.gapSmall
        visible: false
        color: Theme.wash(Theme.accent, 0.1)

        HStack {
            Overline { key: "$M_PLAYERLIST_FOCUS_PICK_PARTNER"; Layout.fillWidth: true; color: Theme.accent }
            CloseButton { id: focusedPlayerCancelButton }
        }
        TransferMarketPlayerSearchPopupListItem { id: focusedPlayerObject; Layout.fillWidth: true; Layout.preferredHeight: 160 }
    }
    AdaptiveScroll {
        id: scroll

        Layout.fillWidth: true
        Layout.fillHeight: true
        spacing: 0
        emptyIcon: "search_off"
        emptyKey: "$M_TRANSFER_MARKET_SEARCH_ERROR_INFO"
    }
    Item { id: poolParent; visible: false }
}
