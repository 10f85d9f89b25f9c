import Vexo
import QtQuick.Layouts

// The players of the squad with their coaches, for the player who waits: a tap moves or swaps coaches, and the coaches
// free in the squad are behind the button at the bottom.
ColumnLayout {
    id: tab

    // Narrower than the assignment list's rows, on a card.
    property Component selectionRowTemplate: TrainingCoachAssignmentScrollItem {
        showsSalary: false
        coachWidth: 340
        coachPortraitSize: 64
        cardColor: Theme.raised
        pressedColor: Theme.line
    }
    property real itemSize: 176

    Layout.fillWidth: true
    Layout.fillHeight: true
    spacing: Theme.gapSmall

    Script { type: "TrainingCoachAssignmentSelectionTab" }

    HStack {
        Caption { key: "$M_TR_COACH_ASSIGN_SELECT_FOR"; color: Theme.muted }
        Label { id: playerName; weight: Font.Bold; Layout.fillWidth: true }
    }
    Caption { id: noCoachHeader; key: "$M_TR_COACH_ASSIGN_SELECT_NO_COACH"; color: Theme.muted; wrapMode: Text.Wrap; Layout.fillWidth: true }
    VStack {
        id: coachHeader
        spacing: Theme.gapSmall
        visible: false

        CoachCard { id: contextCoachCard; compact: true; Layout.fillWidth: true; Layout.preferredHeight: 236 }
        Caption { key: "$M_TR_COACH_ASSIGN_SELECT_HAS_COACH"; color: Theme.muted; wrapMode: Text.Wrap; Layout.fillWidth: true }
    }
    // The squad and the player's page add the team colours that this list leaves out.
    Caption { id: ratingsLegend; key: "$M_TR_COACH_RATINGS_LEGEND"; color: Theme.muted; wrapMode: Text.Wrap; Layout.fillWidth: true }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        AdaptiveScroll {
            id: selectionList
            anchors.fill: parent
            itemTemplate: tab.selectionRowTemplate
            spacing: 0
            emptyIcon: "groups"
            emptyKey: "$M_TR_COACH_ASSIGN_NO_PLAYERS"
        }
        Item { id: selectionItemsParent; visible: false }
    }
    VStack {
        id: bottomPanel
        visible: false

        PrimaryButton { id: unAssignedCoachesButton; key: "$M_TR_COACH_UNASSIGNED_OPEN"; icon: "person_search" }
    }
}
