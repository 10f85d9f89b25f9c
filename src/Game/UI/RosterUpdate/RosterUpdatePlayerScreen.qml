import Vexo
import QtQuick.Layouts

RosterUpdateStepFrame {
    id: screen

    // From 0 to 1; set by code. Every decoration follows it, so all of them pause together.
    property real progress

    step: 1
    headingKey: "$M_ROSTERUPDATE_SCREEN_PLAYER_TITLE"
    detailKey: "$M_ROSTERUPDATE_SCREEN_PLAYER_DESC"

    Script { type: "RosterUpdatePlayerScreen" }

    RosterUpdateHalo {
        id: halo
        icon: screen.isStepFinished ? "check_circle" : "groups"

        Picture {
            anchors.centerIn: parent
            width: halo.diameter * 0.885
            height: width
            source: "slot_ring"
            color: Theme.accent
            rotation: screen.progress * 1440
            visible: !screen.isStepFinished
        }
    }
    Card {
        HStack {
            Label { id: progressText; Layout.fillWidth: true; weight: Font.DemiBold }
            Heading { id: percentageText; color: Theme.accent }
        }
        ProgressBar { fillAmount: screen.progress }
        // The reward comes into sight once the update has ended; until then it keeps its room.
        HStack {
            id: bpImage
            opacity: screen.isStepFinished ? 1 : 0
            Layout.topMargin: Theme.gapSmall

            Behavior on opacity { NumberAnimation { duration: Theme.transition } }

            CurrencyIcon { currency: "Bp" }
            Caption { Layout.fillWidth: true; key: "$M_ROSTERUPDATE_SCREEN_PLAYER_REWARD" }
        }
    }
    PrimaryButton { id: nextStepButton; key: "$M_ROSTERUPDATE_NEXT" }

    Sequence {
        id: attentionAnimation
        Step { target: nextStepButton; property: "scale"; from: 0.9; to: 1; duration: 400; easing: Easing.OutBack }
    }
}
