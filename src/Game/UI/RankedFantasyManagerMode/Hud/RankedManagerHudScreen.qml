import Vexo
import QtQuick.Layouts

ScreenFrame {
    hasHeader: false
    navigatesBack: false
    spacing: 20

    Script {
        type: "RankedManagerHudScreen"
        property bool consumeAndroidBackButton: true
    }
    Script { type: "ManagerModeMatchNotificationsRelay" }

    MatchScore {
        id: score

        ManagerModeMatchTimer { id: matchTimer }
    }
    ManagerModeMatchPossessionBar { id: possessionBar }
    Item {
        id: pitchArea

        // A window wider than the pitch's shape leaves bands beside it, so the whole pitch stays in view.
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.maximumWidth: (height - notifications.commentaryHeight) / gameField.shape
        Layout.alignment: Qt.AlignHCenter

        ManagerModeGameField { id: gameField; anchors { fill: parent; bottomMargin: notifications.commentaryHeight } }
        ManagerModeMatchNotifications {
            id: notifications
            anchors.fill: parent
            cardsBottom: gameField.y + gameField.nearEndTop - Theme.gapSmall
        }

        Pressable {
            id: detailPicker
            x: 16
            y: 16
            width: 96
            height: 96

            Script { type: "FloatingButton" }

            Surface {
                radius: width / 2
                color: Theme.wash(Theme.background, 0.7)

                Icon { id: iconImage; anchors.centerIn: parent; size: 48; visible: !detailOptions.visible }
                Icon { id: cross; anchors.centerIn: parent; size: 48; name: "close"; visible: detailOptions.visible }
            }
            Sequence {
                id: unfold
                Step { target: cross; property: "rotation"; from: -90; to: 0 }
                Step { target: detailOptions; property: "opacity"; from: 0; to: 1 }
            }
        }
        VStack {
            id: detailOptions
            anchors { left: detailPicker.left; top: detailPicker.bottom; topMargin: Theme.gapSmall }
            spacing: Theme.gapSmall
            visible: false

            PlayerGoStoneDetailViewButton { id: jerseyButton; mode: "FePlayerDisplayJersey"; icon: "checkroom"; key: "$M_MATCH_HUD_DETAIL_JERSEY" }
            PlayerGoStoneDetailViewButton { id: positionButton; mode: "PlayerDisplayFieldPosition"; icon: "place"; key: "$M_MATCH_HUD_DETAIL_POSITION" }
            PlayerGoStoneDetailViewButton { id: ovrButton; mode: "FePlayerDisplayOvr"; icon: "speed"; key: "$M_MATCH_HUD_DETAIL_OVR" }
            PlayerGoStoneDetailViewButton { id: gradeButton; mode: "FePlayerDisplayRating"; icon: "star"; key: "$M_MATCH_HUD_DETAIL_RATING" }
        }

        Checkable {
            id: abandonToggle
            x: parent.width - width - 16
            y: 16
            width: 96
            height: 96

            Surface {
                radius: width / 2
                color: Theme.wash(Theme.background, 0.7)

                Icon { id: abandonArrow; anchors.centerIn: parent; name: "chevron_left" }
            }
        }
        DangerButton {
            id: abandonButton
            anchors { right: abandonToggle.left; rightMargin: Theme.gapSmall; verticalCenter: abandonToggle.verticalCenter }
            compact: true
            icon: "flag"
            key: "$M_MATCH_HUD_ABANDON"
            color: Theme.theirKit
            textColor: Theme.text
            opacity: 0
            visible: opacity > 0
        }
        Sequence {
            id: abandonReveal
            Step { target: abandonButton; property: "opacity"; from: 0; to: 1 }
            Step { target: abandonArrow; property: "rotation"; from: 0; to: 180 }
        }
    }
    ManagerModeMatchTeamMentality {}
    RankedManagerHudMatchPopupBottomBar {}
}
