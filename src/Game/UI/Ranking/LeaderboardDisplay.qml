import Vexo
import QtQuick.Layouts

Item {
    Layout.fillWidth: true
    Layout.fillHeight: true

    Script { type: "LeaderboardDisplay" }

    AdaptiveScroll {
        id: leaderboardRows
        anchors.fill: parent
        itemTemplate: Component { ManagerModeMatchChampionRankingListItem {} }
        emptyIcon: "leaderboard"
        loading: true
        // A screenful, with the rows just beyond it.
        spareRowCount: 12
    }
}
