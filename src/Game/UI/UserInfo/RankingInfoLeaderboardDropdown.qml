import Vexo

DropdownFrame {
    implicitWidth: 460
    icon: "leaderboard"
    itemTemplate: Component { LeaderboardDropdownItem {} }

    Script { type: "RankingInfoLeaderboardDropdown" }
}
