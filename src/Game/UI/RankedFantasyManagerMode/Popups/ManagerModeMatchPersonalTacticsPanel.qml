import Vexo
import QtQuick.Layouts

PersonalTacticsFrame {
    Script { type: "ManagerModeMatchPersonalTacticsPanel" }

    HStack {
        id: topPlayerInMatch

        Script { type: "TeamSquadPlayerInMatchDataSynchronizer" }

        Caption { key: "$COMMON_ATTRIBUTES_STAMINA" }
        PlayerStaminaDisplay { Layout.fillWidth: true }
        PlayerMatchEventsDisplay {}
    }
}
