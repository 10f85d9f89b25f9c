import Vexo

ScreenFrame {
    titleKey: "$M_SQUAD_TITLE"
    spacing: 16
    actions: FormationsDropdown { id: formationsButton }

    Script { type: "SquadManagementScreen"; property bool consumeAndroidBackButton: true }

    HStack {
        Layout.fillHeight: false

        TacticsDropdown { id: tacticsDropdown; Layout.fillWidth: true; showsFormationName: true }
        SquadPresets { id: presets }
    }
    SquadManagementClubInfo { id: clubInfo }
    Field {
        id: field

        PlayersSalaryWarningsController { fieldGrid: bench }
        SalaryCapExceededTip {}
    }
    FieldGrid { id: bench; field: field }
    FieldButtonsBar {}
}
