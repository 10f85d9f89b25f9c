import Vexo
import QtQuick.Layouts

Item {
    Layout.fillWidth: true
    implicitHeight: 116

    Script { type: "ManagerModeMatchTeamMentality" }

    Overline { y: 4; key: "$M_MATCH_HUD_MENTALITY" }
    RowLayout {
        id: mentalities
        anchors.fill: parent
        spacing: 0

        ManagerModeStrategyRadioButton { id: parkTheBus; key: "$M_STRATEGY_TEAMMENTALITY_NEWTACTIC_PARKTHEBUS" }
        ManagerModeStrategyRadioButton { id: ultraDefensive; key: "$M_STRATEGY_TEAMMENTALITY_NEWTACTIC_ULTRADEFENSIVE" }
        ManagerModeStrategyRadioButton { id: defensive; key: "$M_STRATEGY_TEAMMENTALITY_NEWTACTIC_DEFENSIVE" }
        ManagerModeStrategyRadioButton { id: balanced; key: "$M_STRATEGY_TEAMMENTALITY_NEWTACTIC_BALANCED" }
        ManagerModeStrategyRadioButton { id: attacking; key: "$M_STRATEGY_TEAMMENTALITY_NEWTACTIC_ATTACKING" }
        ManagerModeStrategyRadioButton { id: ultraAttacking; key: "$M_STRATEGY_TEAMMENTALITY_NEWTACTIC_ULTRAATTACKING" }
        ManagerModeStrategyRadioButton { id: allOutAttack; key: "$M_STRATEGY_TEAMMENTALITY_NEWTACTIC_ALLOUTATTACK" }
    }
}
