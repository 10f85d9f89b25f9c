import Vexo
import QtQuick.Layouts

// The user's cards: the registered ones and the reserve, in two tabs above one list area.
ScreenFrame {
    id: screen

    titleKey: "$M_PLAYERLIST_TITLE"
    spacing: Theme.gap

    actions: [
        SquadPresetButtons { id: presetRadioButtons; chipSize: 88 },
        IconButton { id: helpButton; icon: "help_outline"; tint: Theme.muted }
    ]

    Script {
        type: "PlayerManagementScreen"
        property bool consumeAndroidBackButton: true
        property Component rowTemplate: PlayerManagementScrollItem {}
        property string focusedPlayerCompareIcon: "icon:compare_arrows"
        property string focusedPlayerSwapIcon: "icon:swap_vert"
        property color salaryOverCapTextColor: Theme.danger
        property color numberOfPlayersOverCapTextColor: Theme.danger
    }

    PlayerTabsBar { id: tabNavigation }
    // How full the registered list is, by line; the reserve does not count against the maximum.
    RegisteredPlayersBar { id: registeredPlayersBar; visible: registeredTab.opened }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        PlayerManagementTab { id: registeredTab; anchors.fill: parent }
        PlayerManagementTab {
            id: reserveTab
            anchors.fill: parent
            emptyKey: "$M_PLAYERLIST_RESERVE_EMPTY"
            bottomPadding: tradeButtonHolder.room
        }
        // Spare reserve cards can go to a scouter from here, so it floats over the reserve list alone, which scrolls
        // its last rows clear of it. The list takes its padding as it is made, before the button is shown.
        Item {
            id: tradeButtonHolder

            readonly property real room: height + 2 * Theme.gap

            anchors { right: parent.right; bottom: parent.bottom; margins: Theme.gap }
            width: reserveTradeButton.implicitWidth
            height: reserveTradeButton.implicitHeight
            visible: reserveTab.opened

            SecondaryButton {
                id: reserveTradeButton
                anchors.fill: parent
                icon: "autorenew"
                key: "$M_HUB_TRADE"
                Script { type: "TradeButton" }
            }
        }
        SubstituteSelectWarningTip { playerManagementTab: registeredTab }
        Card {
            anchors.centerIn: parent
            width: parent.width * 0.7
            visible: circularProgressBar.visible
            CircularProgressBar { id: circularProgressBar }
        }
    }
    Item { id: poolParent; visible: false }
    // A screenful of rows of the row template, built with the screen, each in a step of its own, so that showing the
    // first list builds none.
    Stock {
        id: spareRows
        source: Component { PlayerManagementScrollItem {} }
        count: 12
        visible: false
    }
}
