import Vexo
import QtQuick.Layouts

// For developers, so its labels are not translated.
ScreenFrame {
    title.text: "Match notices"

    Script { type: "NoticeDebugScreen" }

    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        ManagerModeGameField { anchors.fill: parent }
        ManagerModeMatchNotifications { id: notifications; anchors.fill: parent }
        Rectangle { id: endOverlay; anchors.fill: parent; color: Theme.scrim; opacity: 0 }
        Sequence { id: overlayAnimation; Step { target: endOverlay; property: "opacity"; from: 0; to: 1; duration: 1000 } }
    }
    HStack {
        spacing: Theme.gapSmall

        SecondaryButton { id: goalToggle; text: "Goal" }
        SecondaryButton { id: kickoffToggle; text: "Banner" }
        SecondaryButton { id: replaceToggle; text: "Swap" }
        SecondaryButton { id: topToggle; text: "Line" }
    }
    HStack {
        SecondaryButton { id: loadingButton; text: "Loading"; Script { type: "ManagerModeLoadingNotificationDebug" } }
        Chip { id: overlayToggle; text: "Match end"; Script { type: "MatchEndOverlayDebug" } }
    }
    Panel {
        toggleButton: goalToggle

        Script { type: "ManagerModeGoalNotificationDebug" }

        Choice { id: scorerChoice }
        HStack { TextField { id: scoringTeamId } TextField { id: matchTime } Chip { id: isOwnGoal; text: "Own goal" } }
    }
    Panel {
        toggleButton: kickoffToggle

        Script { type: "ManagerModeKickoffNotificationDebug" }

        TextField { id: localizationKey }
    }
    Panel {
        toggleButton: replaceToggle

        Script { type: "ManagerModeReplaceNotificationDebug" }

        HStack { Choice { id: playerOutChoice } Choice { id: playerInChoice } }
        TextField { id: swappingTeamId }
    }
    Panel {
        toggleButton: topToggle

        Script { type: "ManagerModeTopNotificationDebug" }

        Choice { id: priorityChoice }
        HStack { TextField { id: keyPrefix } TextField { id: keysAmount } }
        HStack { id: parameters; TextField {} TextField {} TextField {} }
    }

    component Choice: DropdownFrame {
        Layout.fillWidth: true

        Script { type: "NoticeDebugDropdown" }
    }
    component Panel: VStack {
        property Item toggleButton
        property Item debugContent: this
        property Item invokeButton: fire

        Layout.fillHeight: false
        visible: false

        PrimaryButton { id: fire; text: "Show" }
    }
}
