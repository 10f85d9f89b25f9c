import Vexo

ModeMainFrame {
    Script { type: "ClubTeamMainScreen" }

    TeamHero {
        id: teamInfoBar
        modeKey: "$M_HUB_CLUB_HERO"
        otherModeKey: "$M_HUB_TO_FANTASY"

        Script { type: "ClubTeamInfoBar" }
    }
    HStack {
        PlayerManagementButton { id: playersButton }
        PlayerRoleButton { id: rolesButton }
    }
}
