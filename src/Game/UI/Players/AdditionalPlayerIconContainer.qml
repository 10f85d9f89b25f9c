import Vexo

Row {
    id: markers

    property int size: 52
    property bool isTimeLimitedIconNotShowing
    property bool isBoundIconNotShowing
    // 1 leaves out the level.
    property int displayMode

    Script { type: "AdditionalPlayerIconContainer" }

    Rectangle {
        id: timeLimitedIconContainer

        // 1 has run out, 2 is about to, 3 has a while to go.
        property int timeLimit
        readonly property color tint: [Theme.muted, Theme.danger, Theme.gold, Theme.blue][timeLimit]

        width: loan.width + markers.size * 0.3
        height: markers.size
        radius: height / 2
        color: tint
        visible: false

        Script { type: "PlayerTimeLimitedDisplay" }

        Row {
            id: loan
            anchors.centerIn: parent

            Icon { name: timeLimitedIconContainer.timeLimit === 1 ? "timer_off" : "timer"; size: markers.size * 0.7; color: Theme.ink }
            Label { id: matchCountText; height: markers.size * 0.7; size: markers.size * 0.58; weight: Font.Bold; color: Theme.ink }
        }
    }
    BoundMark { id: fullyBoundIconImage; size: markers.size; visible: false }
    PlayerLevelDisplay {
        id: levelDisplay
        size: markers.size
        visible: false

        BoundMark { id: miniatureBoundIconImage; x: markers.size * 0.66; y: -4; size: markers.size * 0.52; visible: false }
    }

    component BoundMark: Rectangle {
        property int size

        width: size
        height: size
        radius: size / 2
        color: Theme.muted

        Script { type: "PlayerBoundIndicator" }

        Icon { anchors.centerIn: parent; name: "link"; size: parent.size * 0.76; color: Theme.ink }
    }
}
