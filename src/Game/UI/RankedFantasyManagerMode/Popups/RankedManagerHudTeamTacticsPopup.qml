import Vexo

HudPopupFrame {
    titleKey: "$M_MATCH_HUD_TAB_TACTICS"

    Script { type: "RankedHudTeamTacticsPopup" }

    MatchTacticsDropdown { id: tacticsDropdown }
    TeamTacticsPanel { id: teamTactics; allowSavingOnServer: false }
}
