import Vexo

Card {
    Script { type: "ManagerModeSeasonStats" }

    Overline { key: "$M_MANAGER_DASHBOARD_SEASON_STATS" }
    ValueRow { id: winsDrawsLostLabel; key: "$M_MANAGER_DASHBOARD_STAT_RECORD" }
    ValueRow { id: scoredConcededLabel; key: "$M_MANAGER_DASHBOARD_STAT_GOALS" }
    ValueRow { id: goalsRate; key: "$M_MANAGER_DASHBOARD_STAT_RATE" }
}
