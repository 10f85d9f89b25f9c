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
                icon: "fitness_center"
                key: "$M_HUB_COACHES"
                detail.key: "$M_HUB_COACHES_DETAIL"

                Script { type: "TrainingCoachButton" }
            }
            MenuTile {
                id: craftButton
                Layout.fillHeight: true
                icon: "upgrade"
                key: "$M_HUB_CRAFT"
                detail.key: "$M_HUB_CRAFT_DETAIL"

                Script { type: "CraftButton"; property Item button: craftButton }
            }
            MenuTile {
                id: agentButton
                icon: "work"
                key: "$M_HUB_AGENT"
                detail.key: "$M_HUB_AGENT_DETAIL"

                Script { type: "AgentSystemButton"; property Item button: agentButton }
            }
            TradeButton { id: tradeButton }
        }
        Item {}
    }
}
