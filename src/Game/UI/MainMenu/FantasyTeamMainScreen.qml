import Vexo

ModeMainFrame {
    Script { type: "FantasyTeamMainScreen" }

    TeamHero {
        id: teamInfoBar
        modeKey: "$M_HUB_FANTASY_HERO"
        otherModeKey: "$M_HUB_TO_CLUB"

        Script { type: "FantasyTeamInfoBar" }
        Script { type: "UsernameText"; property Item nameText: teamInfoBar.teamName; property string format: "$M_HUB_FANTASY_NAME" }
    }
    OfficialMatchManagerModeButton { id: managerModeCard }
}
