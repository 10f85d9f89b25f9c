import Vexo
import QtQuick.Layouts

// The items tab of the hub: what the user holds, and what waits to be received.
HubFrame {
    id: screen

    // Set by code.
    property int inboxCount


    Script { type: "ItemScreen" }

    Title { key: "$M_ITEMSCREEN_TITLE"; Layout.fillWidth: true; z: 2 }
    TabNavigation {
        id: tabs
        z: 2

        TabButton { id: inventoryTabButton; key: "$M_ITEMSCREEN_TAB_INVENTORY" }
        TabButton {
            id: inboxTabButton
            key: "$M_ITEMSCREEN_TAB_INBOX"

            Badge {
                id: inboxCountBadge
                anchors { right: parent.right; verticalCenter: parent.verticalCenter; rightMargin: Theme.gap }
                text: screen.inboxCount
                color: Theme.danger
                visible: screen.inboxCount > 0
            }
        }
    }
    InventoryTab { id: inventoryPanel }
    InboxTab { id: inboxPanel }
}
