import Vexo

HudPopupFrame {
    titleKey: "$M_MATCH_HUD_TAB_SQUAD"
    actions: [
        Caption { key: "$M_PRE_MATCH_SALARY" },
        SquadManagementSalaryInfo { id: squadSalary }
    ]

    Script { type: "ManagerModeMatchFormation" }

    MatchTacticsDropdown { id: tacticsDropdown }
    Field { id: field; modifiedSquadDataOnly: true; isMatchupField: true }
    FieldGrid { id: bench; field: field; modifiedSquadDataOnly: true; showsReserves: false }
}
