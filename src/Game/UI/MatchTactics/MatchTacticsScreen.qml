import Vexo
import QtQuick.Layouts

ScreenFrame {
    titleKey: "$M_TACTICS_TITLE"
    spacing: 16
    actions: SquadPresets { id: presets }

    Script { type: "MatchTacticsScreen"; property bool consumeAndroidBackButton: true }

    Item {
        Layout.fillWidth: true
        implicitHeight: 96

        TacticsDropdown { id: tacticsDropdown; anchors { fill: parent; rightMargin: height + Theme.gapSmall } visible: !rename.renaming }
        TacticRenameField { id: rename; anchors.fill: parent }
    }
    TabNavigation {
        Layout.preferredHeight: 96

        TabButton { id: teamTacticsTab; implicitHeight: 96; key: "$M_TACTICS_TAB_TEAM" }
        TabButton { id: formationTab; implicitHeight: 96; key: "$M_SQUAD_FORMATION" }
        TabButton { id: personalTacticsTab; implicitHeight: 96; key: "$M_TACTICS_TAB_PERSONAL" }
    }
    TeamTacticsPanel { id: teamTacticsPanel }
    MatchTacticsFormationsPanel { id: formationPanel; visible: false }
    PersonalTacticsPanel { id: personalTacticsPanel; visible: false }
}
