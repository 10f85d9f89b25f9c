import Vexo

ScreenFrame {
    titleKey: "$M_ROSTERUPDATE_SCREEN_CLUB_TITLE"

    Script { type: "RosterUpdateClubTeamSelectionScreen" }

    NationLeagueFilterBar { Script { type: "RosterUpdateClubTeamFilterPanel" } }
    GridAdaptiveScroll {
        id: grid
        itemTemplate: Component { CrestGridItem {} }
        loading: true
        emptyIcon: "shield"
        emptyKey: "$M_ROSTERUPDATE_NO_CLUBS"
    }
    PrimaryButton { id: nextStepButton; key: "$COMMON_CONFIRM" }
}
