import Vexo

HudPopupFrame {
    titleKey: "$M_MATCH_HUD_FACTS_TITLE"

    Script { type: "RankedManagerHudGameRecordPopup" }

    ManagerModeMatchFacts { useRelayServerData: true }
}
