import Vexo
import QtQuick.Layouts

Item {
    Layout.fillWidth: true
    Layout.fillHeight: true

    Script { type: "RankingInfoPanel" }

    AdaptiveScroll {
        id: rankingRows
        anchors.fill: parent
        itemTemplate: Component { RankingInfoListItem {} }
        emptyIcon: "leaderboard"
        loading: true
    }
}
