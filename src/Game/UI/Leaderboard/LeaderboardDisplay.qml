import Vexo

Item {
    Layout.fillWidth: true
    Layout.fillHeight: true

    Script { type: "LeaderboardDisplay" }

    AdaptiveScroll { id: scroll; anchors.fill: parent; itemTemplate: Component { ManagerModeMatchChampionRankingListItem {} } }
    EmptyState { id: noRecordsField; anchors.fill: parent; icon: "emoji_events"; visible: false }
}
