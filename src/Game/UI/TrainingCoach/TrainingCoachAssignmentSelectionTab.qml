import Vexo

// The coaches free in the squad, for the player who waits for one.
ColumnLayout {
    Layout.fillWidth: true
    Layout.fillHeight: true
    spacing: Theme.gapSmall

    Script { type: "TrainingCoachAssignmentSelectionTab" }

    HStack {
        Caption { key: "$M_TR_COACH_ASSIGN_SELECT_FOR"; color: Theme.muted }
        Label { id: playerName; weight: Font.Bold; Layout.fillWidth: true }
    }
    AdaptiveScroll {
        id: coachList
        Layout.fillWidth: true
        Layout.fillHeight: true
        spacing: Theme.gapSmall
        emptyIcon: "person_off"
        emptyKey: "$M_TR_COACH_ASSIGN_NO_FREE_COACH"
        itemTemplate: Component {
            Item {
                implicitHeight: 220

                Script { type: "UnassignedCoachRow" }

                CoachCard { id: card; compact: true; anchors.fill: parent }
                Pressable { id: chooseButton; anchors.fill: parent }
                Rectangle {
                    id: disabledOverlay
                    anchors.fill: parent
                    radius: Theme.radiusLarge
                    color: Theme.wash(Theme.background, 0.62)
                    visible: false
                }
            }
        }
    }
}
