import Vexo

ModeManagementFrame {
    Script { type: "ClubManagementScreen" }

    TeamInformation {
        id: teamInformation
        otherModeKey: "$M_HUB_TO_FANTASY"

        Script { type: "ClubTeamInformation" }
    }
}
