import Vexo
import QtQuick.Layouts

ManagerModePage {
    Script { type: "ManagerModeChampionRankingsScreen" }

    HStack {
        Overline { Layout.fillWidth: true; key: "$M_MANAGER_RANKINGS_TOP" }
        Overline { Layout.rightMargin: Theme.gap; key: "$M_MANAGER_RANKINGS_RATING" }
    }
    LeaderboardDisplay { id: leaderboardDisplay }
}
