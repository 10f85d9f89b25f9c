import Vexo
import QtQuick.Layouts

Item {
    property Item transitionIn: entrance
    property bool playTransitionOutAnimation: false

    anchors.fill: parent

    Script { type: "BottomMenuScreen" }

    Item {
        width: parent.width
        height: parent.height

        Script { type: "SafeAreaContainer" }

        Pressable {
            id: strip

            property real drop

            y: parent.height - height + drop
            width: parent.width
            height: Theme.bottomMenuHeight

            Script { type: "BottomMenu" }

            // It reaches below the safe area.
            Rectangle { width: parent.width; height: 2 * parent.height; color: Theme.card }
            RowLayout {
                anchors { fill: parent; leftMargin: Theme.gapSmall; rightMargin: Theme.gapSmall }
                spacing: 0

                MenuButton { id: shopTab; tab: "Shop"; icon: "storefront"; key: "$M_HUB_TAB_SHOP" }
                MenuButton { id: transferTab; tab: "Transfer"; icon: "swap_horiz"; key: "$M_HUB_TAB_TRANSFER" }
                MenuButton { id: mainTab; tab: "Main"; icon: "home"; key: "$M_HUB_TAB_MAIN" }
                MenuButton { id: managementTab; tab: "ClubManagement"; icon: "people"; key: "$M_HUB_TAB_MANAGEMENT" }
                MenuButton { id: itemTab; tab: "Item"; icon: "inventory_2"; key: "$M_HUB_TAB_ITEMS" }
            }
            // One above the other beside the shop tab's icon, clear of it, of the market's and of the bar's top edge: a
            // count too long for the room between the two icons has its text made smaller.
            ColumnLayout {
                id: shopCounts

                readonly property real room: transferTab.x + transferTab.width / 2 - 32 - 4 - (shopTab.x + shopTab.width / 2 + 34)

                x: Theme.gapSmall + shopTab.x + shopTab.width / 2 + 34
                y: Theme.gap
                spacing: 4

                Script { type: "MenuShopNotifications" }

                Badge {
                    id: targetedShopBadge
                    color: Theme.gold
                    implicitHeight: 34
                    implicitWidth: Math.min(label.implicitWidth + 20, shopCounts.room)
                    label.width: width - 12
                    label.centered: true
                    label.fontSizeMode: Text.HorizontalFit
                    label.minimumPixelSize: 14
                    visible: false
                }
                Badge {
                    id: webMallEventsBadge
                    color: Theme.danger
                    implicitHeight: 34
                    implicitWidth: Math.min(label.implicitWidth + 20, shopCounts.room)
                    label.width: width - 12
                    label.centered: true
                    label.fontSizeMode: Text.HorizontalFit
                    label.minimumPixelSize: 14
                    visible: false
                }
            }
        }
    }

    Sequence {
        id: entrance
        Step { target: strip; property: "drop"; from: Theme.bottomMenuHeight; to: 0 }
    }
}
