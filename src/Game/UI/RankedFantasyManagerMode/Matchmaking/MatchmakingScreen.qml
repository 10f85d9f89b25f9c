import Vexo
import QtQuick.Layouts

ScreenFrame {
    id: screen

    property bool isMatched

    titleKey: "$M_MATCHMAKING_TITLE"
    hasBack: false
    navigatesBack: false

    Script { type: "MatchmakingScreen"; property bool consumeAndroidBackButton: true }

    // The stadium goes with the side that plays at home.
    StadiumComponent { id: ourStadium; visible: false }
    MatchMakingSideData { id: ourSide }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        Item {
            anchors.fill: parent
            visible: !screen.isMatched

            Repeater {
                model: 3

                Rectangle {
                    readonly property real phase: (timer.pulse + index / 3) % 1

                    anchors.centerIn: parent
                    width: 300 + 440 * phase
                    height: width
                    radius: width / 2
                    color: Theme.wash(Theme.accent, 0.16)
                    opacity: 1 - phase
                }
            }
            Rectangle {
                id: timer

                property real pulse

                anchors.centerIn: parent
                width: 300
                height: 300
                radius: 150
                color: Theme.card
                border { width: 6; color: Theme.accent }

                NumberAnimation on pulse { from: 0; to: 1; duration: 2400; loops: Animation.Infinite; running: timer.visible }

                Label { id: timerText; anchors.centerIn: parent; size: 120; weight: Font.ExtraBold }
            }
        }
        Label { id: versus; anchors.centerIn: parent; size: 110; weight: Font.Black; color: Theme.gold; key: "$M_MATCHMAKING_VERSUS"; visible: screen.isMatched }
    }
    MatchMakingSideData { id: opponentSide; tint: Theme.theirKit; visible: screen.isMatched }
    StadiumComponent { id: opponentStadium; visible: false }
    Caption { id: statusText; Layout.fillWidth: true; Layout.margins: Theme.gap; centered: true; key: "$M_MATCHMAKING_SEARCHING" }
    SecondaryButton { id: cancelButton; key: "$COMMON_CANCEL"; visible: !screen.isMatched }

    Sequence {
        id: matchFound
        Step { target: opponentSide; property: "opacity"; from: 0; to: 1 }
        Step { target: versus; property: "scale"; from: 2.4; to: 1; duration: 400; easing: Easing.OutBack }
    }
}
