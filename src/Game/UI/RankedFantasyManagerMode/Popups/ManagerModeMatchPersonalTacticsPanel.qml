import Vexo
import QtQuick.Layouts

PersonalTacticsFrame {
    Script { type: "ManagerModeMatchPersonalTacticsPanel" }

    // What the feed reports of the player on top stands with his card.
    details: HStack {
        id: topPlayerInMatch
        spacing: Theme.gapSmall

        Script { type: "TeamSquadPlayerInMatchDataSynchronizer" }

        Caption { key: "$COMMON_ATTRIBUTES_STAMINA"; color: Theme.muted }
        PlayerStaminaDisplay { Layout.fillWidth: true }
        PlayerMatchEventsDisplay {}
    }
}
