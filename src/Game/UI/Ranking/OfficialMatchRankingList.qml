import Vexo

// What lies under the rankings' top bar.
Item {
    property alias leaderboard: leaderboard

    anchors.fill: parent

    Item {
        width: parent.width
        height: parent.height

        Script { type: "SafeAreaContainer" }

        LeaderboardDisplay {
            id: leaderboard
            anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin }
            anchors.topMargin: Theme.headerHeight + Theme.touch + Theme.gap
        }
    }
}
