import Vexo
import QtQuick.Layouts

RosterUpdateStepFrame {
    step: 3
    isStepFinished: true
    headingKey: "$M_ROSTERUPDATE_SCREEN_CLUB_DONE_TITLE"
    detailKey: "$M_ROSTERUPDATE_SCREEN_CLUB_DONE_DESC"

    Script { type: "RosterUpdateClubTeamCompletedScreen" }

    RosterUpdateHalo {
        id: halo
        tint: Theme.blue

        Picture { id: clubImage; anchors.centerIn: parent; width: halo.diameter * 0.6; height: width }
    }
    Title { id: clubName; Layout.fillWidth: true; centered: true }
    Card {
        padding: Theme.gapLarge

        Overline { key: "$M_ROSTERUPDATE_MANAGER" }
        ManagerSummary { id: manager }
    }
    PrimaryButton { id: nextStepButton; key: "$M_ROSTERUPDATE_NEXT" }
}
