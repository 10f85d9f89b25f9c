import Vexo
import QtQuick.Layouts

// The looks of one favourite: the card, its stars and price, and its star. The selected row shows the card's buttons.
Item {
    id: row

    property alias rowButton: rowButton
    property alias starRating: starRating
    property alias inactiveOverlay: inactiveOverlay
    property alias buttons: buttons
    property alias infoButton: infoButton
    property alias compareButton: compareButton
    property alias buyButton: buyButton
    property bool isSelected

    implicitHeight: isSelected ? 280 : 180

    Item {
        anchors { fill: parent; bottomMargin: Theme.gapSmall }

        Rectangle {
            anchors.fill: parent
            radius: Theme.radius
            color: row.isSelected || rowButton.pressed ? Theme.raised : Theme.card
            border { color: Theme.accent; width: row.isSelected ? Theme.stroke : 0 }
        }
        Pressable { id: rowButton; anchors.fill: parent }
        ColumnLayout {
            anchors { fill: parent; margins: 20 }
            spacing: Theme.gapSmall

            HStack {
                PlayerSummary { showsSalary: false; Layout.preferredWidth: 0; Layout.minimumWidth: 0 }
                VStack {
                    Layout.fillWidth: false
                    spacing: 6

                    PlayerValueDisplay { Layout.alignment: Qt.AlignRight; showAll: true }
                    StarRatingDisplay { id: starRating; Layout.alignment: Qt.AlignRight; size: 28 }
                }
                FavoritePlayerIndicator { id: favorite; cacheRemovedFavorite: true }
            }
            HStack {
                id: buttons
                spacing: Theme.gapSmall
                visible: false

                SecondaryButton { id: infoButton; key: "$M_TRANSFER_MARKET_PLAYER_INFO"; icon: "info"; compact: true; Layout.fillWidth: true; color: Theme.card }
                SecondaryButton { id: compareButton; key: "$M_TRANSFER_MARKET_COMPARE"; icon: "compare_arrows"; compact: true; Layout.fillWidth: true; color: Theme.card }
                // A row's actions are its own, and all of a kind, as in the search results: the screen's main one is the search.
                SecondaryButton { id: buyButton; key: "$M_TRANSFER_MARKET_BUY"; icon: "shopping_cart"; compact: true; Layout.fillWidth: true; color: Theme.card }
            }
        }
        Rectangle { id: inactiveOverlay; anchors.fill: parent; radius: Theme.radius; color: Theme.scrim; visible: false }
    }
}
