import Vexo
import QtQuick.Layouts

// The user's own cards on the market: the registered ones and the reserve, each row with its sell button.
VStack {
    spacing: Theme.gap

    Script {
        type: "TransferMarketOwnedPlayersTab"
        property Component rowTemplate: PlayerManagementScrollItem {}
        property string focusedPlayerCompareIcon: "icon:compare_arrows"
        property color salaryOverCapTextColor: Theme.danger
        property color numberOfPlayersOverCapTextColor: Theme.danger
    }

    PlayerTabsBar { id: tabNavigation }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        PlayerManagementTab { id: registeredTab; anchors.fill: parent }
        PlayerManagementTab { id: reserveTab; anchors.fill: parent; emptyKey: "$M_PLAYERLIST_RESERVE_EMPTY" }
    }
    Item { id: poolParent; visible: false }
}
