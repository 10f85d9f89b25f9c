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
            // A gap beside the shop tab's icon, as the game's other marks stand at their button's corner: the first just
            // over the bar's top edge, its foot level with the top of a chosen tab's raised icon, so that a long count
            // passes above the market's icon, the second below it, short enough to stay clear of that icon. Both keep a
            // badge's own size and text.
            ColumnLayout {
                id: shopCounts

                x: Theme.gapSmall + shopTab.x + shopTab.width / 2 + 32 + Theme.gapSmall
                y: 24 - 40
                spacing: 4

                Script { type: "MenuShopNotifications" }

                Badge { id: targetedShopBadge; color: Theme.gold; implicitHeight: 40; visible: false }
                Badge { id: webMallEventsBadge; color: Theme.danger; implicitHeight: 40; visible: false }
            }
        }
    }

    Sequence {
        id: entrance
        Step { target: strip; property: "drop"; from: Theme.bottomMenuHeight; to: 0 }
    }
}
