import Vexo
import QtQuick.Layouts

// The recruitment tab: the three recruitment teams, then the countdown to the next slate and the instant recruitment.
ColumnLayout {
    Layout.fillWidth: true
    Layout.fillHeight: true
    spacing: Theme.gap

    Script {
        type: "TrainingCoachRecruitmentTab"
        property list<Item> recruitmentTeams: [teamA, teamB, teamC]
    }

    LoadingState { id: loading; Layout.fillWidth: true; Layout.fillHeight: true }
    ScrollColumn {
        id: teams
        Layout.fillWidth: true
        Layout.fillHeight: true
        visible: false
        spacing: Theme.gap

        RecruitmentTeamPanel { id: teamA }
        RecruitmentTeamPanel { id: teamB }
        RecruitmentTeamPanel { id: teamC }
    }
    Card {
        id: coachingPointTooltip
        visible: false
        color: Theme.raised

        Script { type: "CoachingPointTooltip" }

        HStack {
            Icon { id: integratedMaterialIcon; name: "menu_book"; color: Theme.gold }
            Icon { id: nonIntegratedMaterialIcon; name: "library_books"; color: Theme.gold }
            Heading { key: "$M_TR_COACH_CP_TOOLTIP_TITLE"; Layout.fillWidth: true }
            CloseButton { id: closeButton }
        }
        Paragraph { key: "$M_TR_COACH_CP_TOOLTIP_DESC"; color: Theme.muted }
    }
    // The price of a slate at once and the points held share the coaching point's picture, so each is named on a line
    // of its own, as the confirmation names them: side by side they read as one figure.
    Card {
        HStack {
            Icon { name: "schedule"; color: Theme.muted }
            Caption { key: "$M_TR_COACH_RECRUIT_NEXT_SLATE"; color: Theme.muted }
            Label { id: remainingTime; weight: Font.Bold; Layout.fillWidth: true }
            InfoButton {
                id: coachPointTooltipButton
                icon: "help"

                Script {
                    type: "CoachPointTooltipButton"
                    property Item button: coachPointTooltipButton
                    property Item coachingPointTooltip: coachingPointTooltip
                }
            }
        }
        ValueRow {
            id: instantRecruitmentPrice
            key: "$M_TR_COACH_RECRUIT_JUST_POPUP_PRICE"
            Label { id: instantRecruitmentCost; weight: Font.Bold; size: Theme.fontHeading; color: Theme.gold }
        }
        ValueRow {
            id: heldCoachingPoints
            key: "$M_TR_COACH_RECRUIT_JUST_POPUP_HELD"
            CPCurrency { flush: true }
        }
        PrimaryButton { id: instantRecruitmentButton; key: "$M_TR_COACH_RECRUIT_JUST"; icon: "bolt"; Layout.fillWidth: true }
    }
}
