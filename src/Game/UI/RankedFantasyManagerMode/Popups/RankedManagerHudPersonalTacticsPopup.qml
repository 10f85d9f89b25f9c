import Vexo

HudPopupFrame {
    titleKey: "$M_MATCH_HUD_TAB_INSTRUCTIONS"

    Script { type: "ManagerModeMatchPersonalTactics" }

    MatchTacticsDropdown {}
    ManagerModeMatchPersonalTacticsPanel {}
}
