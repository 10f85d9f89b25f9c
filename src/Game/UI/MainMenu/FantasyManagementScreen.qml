import Vexo

ModeManagementFrame {
    Script { type: "FantasyManagementScreen" }

    TeamInformation {
        id: teamInformation
        hasSalary: true
        otherModeKey: "$M_HUB_TO_CLUB"

        Script { type: "FantasyTeamInformation" }
        Script {
            type: "UsernameText"
            property Item nameText: teamInformation.teamName
            property string format: "$M_HUB_FANTASY_NAME"
        }

        SecondaryButton { id: uniformButton; icon: "checkroom"; key: "$M_HUB_UNIFORM"; label.size: Theme.fontBody }
        FantasyTeamFanRatingButton { id: fansButton }
    }
}
