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
        // The header comes down over the figures as they scroll away. It stands on a band of the page's colour, a gap
        // deeper than itself, so that nothing passing under it shows round its corners or in a seam below it.
        Rectangle {
            id: headerContainer

            property real progress

            y: height * (progress - 1)
            width: parent.width
            height: header.implicitHeight + Theme.gapSmall
            color: Theme.background
            opacity: progress

            ManagerModeSeasonStatsHeader { id: header; width: parent.width }
        }
    }
    ManagerModeSeasonSettlementSegment { id: seasonSettlementContainer; visible: false }
    ManagerModeLimitedPlaysProceedButton { id: proceedButton }
}
