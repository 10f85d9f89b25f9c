import Vexo
import QtQuick.Layouts

// A mode's management screen: its panel, then the ways to work on the team.
HubFrame {
    default property alias panel: panel.data
    property alias craftButton: craftButton
    property alias agentButton: agentButton
    property alias tradeButton: tradeButton
    property alias scroll: scroll

    page: ScrollColumn {
        id: scroll
        Layout.fillHeight: true

        VStack { id: panel }
        GridLayout {
            id: tiles

            // Of the tiles that go in pairs, the last, left alone by a switch that hides another, takes the whole row.
            readonly property int shownTiles: 1 + craftButton.visible + agentButton.visible + tradeButton.visible
            readonly property Item lastTile: tradeButton.visible ? tradeButton
                : agentButton.visible ? agentButton : craftButton.visible ? craftButton : coachButton
            readonly property Item lonelyTile: shownTiles % 2 ? lastTile : null

            columns: 2
            rowSpacing: Theme.gap
            columnSpacing: Theme.gap

            SquadManagementButton { id: squadButton; Layout.columnSpan: 2 }
            MatchTacticsButton { id: tacticsButton; Layout.columnSpan: 2 }
            PlayerManagementButton { id: playersButton }
            PlayerRoleButton { id: rolesButton }
            MenuTile {
                id: coachButton
                Layout.fillHeight: true
                Layout.columnSpan: tiles.lonelyTile === coachButton ? 2 : 1
                icon: "fitness_center"
                key: "$M_HUB_COACHES"
                detail.key: "$M_HUB_COACHES_DETAIL"

                Script { type: "TrainingCoachButton" }
            }
            MenuTile {
                id: craftButton
                Layout.fillHeight: true
                Layout.columnSpan: tiles.lonelyTile === craftButton ? 2 : 1
                icon: "upgrade"
                key: "$M_HUB_CRAFT"
                detail.key: "$M_HUB_CRAFT_DETAIL"

                Script { type: "CraftButton"; property Item button: craftButton }
            }
            MenuTile {
                id: agentButton
                Layout.columnSpan: tiles.lonelyTile === agentButton ? 2 : 1
                icon: "work"
                key: "$M_HUB_AGENT"
                detail.key: "$M_HUB_AGENT_DETAIL"

                Script { type: "AgentSystemButton"; property Item button: agentButton }
            }
            TradeButton { id: tradeButton; Layout.columnSpan: tiles.lonelyTile === tradeButton ? 2 : 1 }
        }
        Item {}
    }
}
