import Vexo
import QtQuick.Layouts

DialogFrame {
    id: popup

    // Set by code.
    property bool vacant
    property bool hasFormations
    readonly property Item formationButtons: tabs.row

    titleKey: "$M_MANAGER_INFO_TITLE"

    Script { type: "ManagerInformationPopup" }

    HeroCard {
        padding: Theme.gapLarge

        HStack {
            spacing: Theme.gapSmall

            ManagerSummary { id: summary; large: true; detailed: false; lightCrest: true }
            Picture { id: leagueLogo; Layout.preferredWidth: 88; Layout.preferredHeight: 88; visible: !popup.vacant }
        }
        HStack {
            id: appointment
            spacing: Theme.gapSmall

            Icon { name: "event_available"; size: 40; color: Theme.gold }
            Caption { id: appointmentDate; Layout.fillWidth: true; color: Theme.text }
        }
    }
    VStack {
        id: abilities
        visible: !popup.vacant

        ManagerAbilityRow {}
        ManagerAbilityRow {}
    }
    VStack {
        spacing: Theme.gapSmall
        visible: popup.hasFormations

        Overline { key: "$M_MANAGER_INFO_FORMATIONS" }
        TabStrip {
            id: tabs

            TabFace {}
            TabFace {}
            TabFace {}
        }
        TeamFormationPitch { id: pitch; Layout.fillWidth: true; Layout.topMargin: Theme.gap; Layout.preferredHeight: 540; showsName: false }
    }
}
