import Vexo
import QtQuick.Layouts

ScreenFrame {
    titleKey: "$M_SQUAD_TITLE"
    spacing: 16
    actions: [
        IconButton {
            id: squadPlayersButton
            icon: "groups"
            tint: Theme.muted

            Script { type: "SquadPlayersButton"; property Item field: field; property string screen: "PlayerManagementScreen" }
        },
        IconButton {
            id: squadRolesButton
            icon: "copyright"
            tint: Theme.muted

            Script { type: "SquadPlayersButton"; property Item field: field; property string screen: "PlayerRoleScreen" }
        },
        FormationsDropdown { id: formationsButton; showDefaultString: true }
    ]

    Script {
        type: "SquadManagementScreen"
        property bool consumeAndroidBackButton: true
        // The bench fills a frame after the pitch, while the page waits under its veil.
        property bool entranceWaitsForData: true
    }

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
    FieldGrid { id: bench; field: field; fillsAFrameLate: true }
    FieldButtonsBar {}
}
