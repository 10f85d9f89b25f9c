import Vexo
import QtQuick.Layouts

Item {
    id: area

    /// The commentary has its own line under the pitch, so that it hides no player and no card hides it.
    readonly property real commentaryHeight: topNotice.height + Theme.gapSmall
    /// The goal and substitution cards stand on this line, which the pitch sets above its near goal's markings so that
    /// play there stays in view.
    property real cardsBottom: area.height - commentaryHeight - Theme.gap
    readonly property real cardY: cardsBottom - cardHeight
    readonly property real cardHeight: 176

    Script {
        type: "ManagerModeMatchNotifications"
        property var displays: [topNotice, replacementNotice, goalNotice, kickoffNotice, loadingNotice]
    }

    NoticeFrame {
        id: topNotice
        y: area.height - height
        width: Math.min(implicitWidth, area.width)
        height: 72
        spacing: Theme.gapSmall
        displayTime: 1000
        color: Theme.wash(Theme.background, 0.75)

        Script { type: "ManagerModeMatchTopNotification" }

        Icon { name: "mic"; size: 36; color: Theme.accent }
        Label { id: commentary; Layout.fillWidth: true; size: Theme.fontCaption; weight: Font.DemiBold }
    }
    NoticeFrame {
        id: replacementNotice
        y: area.cardY
        width: area.width - 2 * Theme.margin
        height: area.cardHeight

        Script { type: "ManagerModeMatchReplacementNotification" }

        SwappedPlayer { id: playerOut; key: "$M_MATCH_HUD_PLAYER_OFF"; tint: Theme.danger }
        Picture { id: swappingCrest; implicitWidth: 72; implicitHeight: 72 }
        SwappedPlayer { id: playerIn; key: "$M_MATCH_HUD_PLAYER_ON"; tint: Theme.accent }
    }
    NoticeFrame {
        id: goalNotice
        y: area.cardY
        width: area.width - 2 * Theme.margin
        height: area.cardHeight
        displayTime: 2500
        border { width: Theme.stroke; color: Theme.wash(Theme.accent, 0.6) }

        Script { type: "ManagerModeGoalNotification" }

        HStack {
            id: scorer

            PlayerPortrait {}
            VStack {
                spacing: 4

                HStack {
                    spacing: 16

                    Title { id: goalTitle; color: Theme.accent }
                    Caption { id: goalTime; Layout.fillWidth: true }
                }
                Name {}
            }
        }
        Picture { id: scoringCrest; implicitWidth: 112; implicitHeight: 112 }
    }
    // On the commentary's line under the pitch, since at a kick-off both sides stand up to the halfway line.
    NoticeFrame {
        id: kickoffNotice
        y: area.height - height
        height: topNotice.height

        Script { type: "ManagerModeMatchKickoffNotification" }

        Icon { name: "sports"; size: 40; color: Theme.accent }
        Label { id: kickoffText; weight: Font.Bold }
    }
    // On the commentary's line too: one across the pitch would cover the far penalty area.
    NoticeFrame {
        id: loadingNotice
        y: area.height - height
        height: topNotice.height
        // One is queued for each second without feed, so a longer time would pile them up.
        displayTime: 600

        Script { type: "ManagerModeMatchLoadingNotification" }

        Spinner { size: 40 }
        Label { size: Theme.fontSmall; weight: Font.DemiBold; key: "$M_MATCH_HUD_LOADING" }
    }

    component Name: HStack {
        property alias size: playerName.size

        spacing: Theme.gapSmall

        PlayerClassDisplay {}
        PlayerNameDisplay { id: playerName; Layout.fillWidth: true }
    }
    component SwappedPlayer: HStack {
        property alias key: direction.key
        property alias tint: direction.color

        Layout.preferredWidth: 1
        spacing: 16

        PlayerPortrait { size: 104 }
        // The name has a line of its own, so that a long one still fits half the card.
        VStack {
            spacing: 4

            HStack {
                spacing: Theme.gapSmall

                Overline { id: direction }
                PlayerClassDisplay {}
            }
            PlayerNameDisplay { Layout.fillWidth: true; size: Theme.fontCaption }
        }
    }
}
