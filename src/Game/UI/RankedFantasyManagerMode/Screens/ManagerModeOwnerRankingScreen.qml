import Vexo
import QtQuick.Layouts

ManagerModePage {
    Script { type: "ManagerModeOwnerRankingScreen" }

    Item {
        id: dashboard
        Layout.fillWidth: true
        Layout.fillHeight: true
        clip: true

        ScrollColumn {
            id: contentScroll
            anchors.fill: parent

            ManagerModeSeasonProgressSegment { id: seasonProgressContainer }
            ManagerModeCompensationRewards {}
            ManagerModeSeasonStats {}
            ManagerModeRankGraph {}
        }
        ManagerModeSeasonStatsHeader {
            id: headerContainer

            property real progress

            y: height * (progress - 1)
            width: parent.width
            opacity: progress
        }
    }
    ManagerModeSeasonSettlementSegment { id: seasonSettlementContainer; visible: false }
    ManagerModeLimitedPlaysProceedButton { id: proceedButton }
}
