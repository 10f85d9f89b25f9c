import Vexo

ManagerModePage {
    Script { type: "ManagerModeChampionRankingsScreen" }

    LeaderboardDisplay { id: leaderboardDisplay }
}
