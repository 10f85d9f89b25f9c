import Vexo
import QtQuick.Layouts

ScreenFrame {
    titleKey: "$M_PRE_MATCH_TITLE"
    spacing: 16
    actions: SquadPresetButtons { id: presets }

    Script { type: "PreMatchScreen"; property bool consumeAndroidBackButton: true }

    Card {
        padding: Theme.gap

        HStack {
            Picture { id: clubCrest; implicitWidth: 88; implicitHeight: 88 }
            VStack {
                spacing: 0

                Label { id: tierName; Layout.fillWidth: true; size: Theme.fontSmall; weight: Font.Bold }
                CurrencyDisplay { id: clubValue; size: Theme.fontCaption; color: Theme.muted }
            }
            TeamColorEmblems { id: teamColors }
            VStack {
                Layout.fillWidth: false
                spacing: 0

                Caption { Layout.alignment: Qt.AlignRight; size: Theme.fontCaption; key: "$M_PRE_MATCH_SALARY" }
                SquadManagementSalaryInfo { id: salary }
            }
        }
    }
    HStack {
        TabNavigation {
            Layout.preferredWidth: 1
            Layout.preferredHeight: 96

            TabButton { id: formationTab; implicitHeight: 96; key: "$M_PRE_MATCH_TAB_FORMATION" }
            TabButton { id: personalTacticsTab; implicitHeight: 96; key: "$M_MATCH_HUD_TAB_INSTRUCTIONS" }
        }
        MatchTacticsDropdown { id: tacticsDropdown; Layout.fillWidth: false; Layout.preferredWidth: 440; buttonShowsFormationName: false; bodyWidth: 600 }
    }
    VStack {
        id: formationPanel
        spacing: 16

        Field { id: field; modifiedSquadDataOnly: true }
        FieldGrid { id: bench; field: field; modifiedSquadDataOnly: true }
    }
    ModifiedTeamPersonalTacticsPanel { id: personalTacticsPanel; visible: false }
    PrimaryButton {
        id: proceedButton
        icon: "sports_soccer"
        key: "$M_MANAGER_DASHBOARD_MATCH_BUTTON_UNLIMITED"

        Script { type: "ManagerModeLandingMatchProceedButton" }
    }
}
