import Vexo
import QtQuick.Layouts

// The layout of a `PersonalTacticsPanelCommonLogic`; add the `Script` of yours.
VStack {
    id: frame

    property color cardColor: Theme.card
    // More displays of the selected player.
    property alias details: details.data
    property alias field: field
    property alias topPlayer: topPlayer
    property alias players: players

    Layout.fillHeight: true
    spacing: 16

    Card {
        color: frame.cardColor
        padding: Theme.gap

        HStack {
            spacing: Theme.gapLarge

            PersonalTacticsField { id: field; Layout.preferredWidth: 320; Layout.preferredHeight: 280 }
            VStack {
                id: topPlayer

                PlayerSummary { showsSalary: false }
                // The arrow beside the name is the weekly form, where the pitch shows the match-day condition.
                HStack {
                    spacing: Theme.gapSmall

                    Icon { name: "trending_up"; size: 32; color: Theme.accent }
                    Icon { name: "trending_down"; size: 32; color: Theme.danger }
                    Caption { id: weeklyFormLegend; key: "$M_TACTICS_WEEKLY_FORM"; color: Theme.muted }
                    Spacer {}
                }
                VStack { id: details }
                Paragraph { key: "$M_TACTICS_PERSONAL_HINT"; size: Theme.fontCaption; color: Theme.muted }
            }
        }
    }
    HStack {
        Layout.fillHeight: false
        Layout.leftMargin: 20
        Layout.rightMargin: 20

        Overline { Layout.fillWidth: true; key: "$M_TACTICS_INSTRUCTIONS" }
        Overline { Layout.preferredWidth: 88; centered: true; key: "$M_TACTICS_ATTACK_SHORT" }
        Overline { Layout.preferredWidth: 88; centered: true; key: "$M_TACTICS_DEFENCE_SHORT" }
    }
    ScrollColumn {
        Layout.fillHeight: true

        VStack {
            id: players
            spacing: 8

            Repeater {
                model: 10
                PersonalTacticsPlayerInfoDisplay { color: frame.cardColor; visible: false }
            }
        }
    }
}
