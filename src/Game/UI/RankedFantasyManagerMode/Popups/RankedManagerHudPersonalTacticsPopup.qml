import Vexo

HudPopupFrame {
    titleKey: "$M_MATCH_HUD_TAB_INSTRUCTIONS"
    tall: true

    Script { type: "ManagerModeMatchPersonalTactics" }

    MatchTacticsDropdown {}
    ManagerModeMatchPersonalTacticsPanel {}
}
