import Vexo
import QtQuick.Layouts

// The top-100 list with the heading of its columns, the same wherever a ranking is shown.
VStack {
    Layout.fillWidth: true
    Layout.fillHeight: true

    Script { type: "LeaderboardDisplay" }

    HStack {
        Layout.fillWidth: true

        Overline { id: rankingsTitle; Layout.fillWidth: true; key: "$M_MANAGER_RANKINGS_TOP" }
        Overline { id: ratingTitle; Layout.rightMargin: Theme.gap; key: "$M_MANAGER_RANKINGS_RATING" }
    }
    AdaptiveScroll {
        id: leaderboardRows
        Layout.fillWidth: true
        Layout.fillHeight: true
        itemTemplate: Component { ManagerModeMatchChampionRankingListItem {} }
        emptyIcon: "leaderboard"
        loading: true
        // A screenful, with the rows just beyond it.
        spareRowCount: 12
    }
}
