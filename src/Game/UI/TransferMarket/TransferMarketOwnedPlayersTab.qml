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

    TabNavigation {
        id: tabNavigation

        CountedTabButton {
            id: registeredTabButton
            key: "$M_GROUPMGT_TEAMA"

            Picture { id: registeredTabClubIcon; Layout.preferredWidth: 52; Layout.preferredHeight: 52 }
            Icon { id: registeredTabSalaryIcon; name: "payments"; size: 40 }
            Label { id: registeredTabCounter; size: Theme.fontCaption; weight: Font.DemiBold }
        }
        CountedTabButton {
            id: reserveTabButton
            key: "$M_PLAYERLIST_UNREGISTED"

            Icon { id: reserveTabIcon; name: "inventory_2"; size: 40 }
            Label { id: reserveTabCounter; size: Theme.fontCaption; weight: Font.DemiBold }
        }
    }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        PlayerManagementTab { id: registeredTab; anchors.fill: parent }
        PlayerManagementTab { id: reserveTab; anchors.fill: parent; emptyKey: "$M_PLAYERLIST_RESERVE_EMPTY" }
    }
    Item { id: poolParent; visible: false }
}
