import Vexo

DropdownFrame {
    implicitWidth: 460
    icon: "leaderboard"

    Script { type: "RankingInfoLeaderboardDropdown" }
}
