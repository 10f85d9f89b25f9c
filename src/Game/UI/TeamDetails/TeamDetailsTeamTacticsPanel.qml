import Vexo
import QtQuick.Layouts

ScrollColumn {
    Layout.fillHeight: true

    Script { type: "TeamDetailsTeamTacticsPanel" }

    Card {
        Overline { key: "$M_TACTICS_DEFENCE"; color: Theme.blue }
        ValueRow { id: defensiveStyle; key: "$M_TACTICS_DEFENSIVE_STYLE" }
        ValueRow { id: defensiveWidth; key: "$M_TACTICS_WIDTH" }
        ValueRow { id: defensiveDepth; key: "$M_TACTICS_DEPTH" }
    }
    Card {
        Overline { key: "$M_TACTICS_ATTACK"; color: Theme.accent }
        ValueRow { id: offensiveStyle; key: "$M_TACTICS_BUILD_UP" }
        ValueRow { id: offensiveWidth; key: "$M_TACTICS_WIDTH" }
        ValueRow { id: offensivePlayerInsideBox; key: "$M_TACTICS_PLAYERS_IN_BOX" }
        ValueRow { id: offensiveCornerKick; key: "$M_TACTICS_CORNERS" }
        ValueRow { id: offensiveFreeKick; key: "$M_TACTICS_FREE_KICKS" }
    }
    Card {
        Overline { key: "$M_TACTICS_TEAM"; color: Theme.gold }
        ValueRow { id: mentality; key: "$M_TACTICS_MENTALITY" }
    }
}
