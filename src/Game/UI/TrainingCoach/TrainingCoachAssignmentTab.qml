import Vexo
import QtQuick.Layouts

// The assignment tab: the squad's presets and two counters over the players with their coaches. While a player
// waits for a coach, the coaches to choose from cover the list.
Item {
    id: tab

    property Component rowTemplate: TrainingCoachAssignmentScrollItem {}
    property Component selectedRowTemplate: TrainingCoachAssignmentSelectedScrollItem {}
    property real itemSize: 176
    // Room for the player and his coach above a row of buttons, inside the selected row's border.
    property real selectedItemSize: 292
    property color defaultAssignedCoachesColor: Theme.muted
    property color assignedCoachesColor: Theme.gold

    Layout.fillWidth: true
    Layout.fillHeight: true

    Script { type: "TrainingCoachAssignmentTab" }

    ColumnLayout {
        id: canvas
        anchors.fill: parent
        spacing: Theme.gap
        visible: false

        SquadPresetButtons { id: squadRadioButtons }
        HStack {
            z: 2

            TacticsFilterDropdown { id: tacticsFilterDropdown; Layout.fillWidth: true }
            Icon { name: "groups"; color: Theme.muted }
            Label { id: registeredPlayersCounter; weight: Font.Bold }
            Icon { name: "sports"; color: Theme.muted }
            Label { id: assignedCoachesCounter; weight: Font.Bold }
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            AdaptiveScroll {
                id: scroll
                anchors.fill: parent
                itemTemplate: tab.rowTemplate
                spacing: 0
                emptyIcon: "groups"
                emptyKey: "$M_TR_COACH_ASSIGN_NO_PLAYERS"
            }
            Item { id: itemsParent; visible: false }
            // A screenful of rows, built with the screen, each in a step of its own, so that showing the first list
            // builds none.
            Stock { id: spareRows; source: tab.rowTemplate; count: 11; visible: false }
            Card {
                id: assignmentSelectionTab
                anchors.fill: parent
                visible: false

                HStack {
                    Heading { key: "$M_TR_COACH_ASSIGN_SELECT_TITLE"; Layout.fillWidth: true }
                    CloseButton { id: closeAssignmentSelectionButton }
                }
                TrainingCoachAssignmentSelectionTab { id: selectionTab }
            }
        }
    }
}
