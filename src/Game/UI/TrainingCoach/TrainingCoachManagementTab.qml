import Vexo
import QtQuick.Layouts

// The management tab: the squad's presets, the coaches held against the maximum and the filters in force over a grid
// of the club's coaches.
Item {
    id: tab

    property Component cardTemplate: TrainingCoachManagementScrollItem {}
    property Component selectedCardTemplate: TrainingCoachManagementSelectedScrollItem {}

    Layout.fillWidth: true
    Layout.fillHeight: true
    visible: false

    Script { type: "TrainingCoachManagementTab" }

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        HStack {
            SquadPresetButtons { id: squadButtons }
            Spacer {}
            Icon { name: "sports"; color: Theme.muted }
            Label { id: trainersCountLabel; weight: Font.Bold }
        }
        HStack {
            spacing: Theme.gapSmall

            SecondaryButton { id: traitsFilter; compact: true; icon: "filter_list"; key: "$M_TR_COACH_MANAGE_TRAITS" }
            TraitsDisplay { id: traitsFilterDisplay; count: 3; traitType: 1; size: 44 }
            Spacer {}
            HStack {
                id: gradeFilterCanvas
                Layout.fillWidth: false
                spacing: Theme.gapSmall

                DropdownButton { id: gradeFilter; icon: "military_tech"; key: "$M_TR_COACH_MANAGE_GRADE"; implicitWidth: 300 }
                Label { id: gradeText; weight: Font.Bold }
            }
        }
        // The squad and the player's page add the team colours that these cards leave out.
        Caption { id: ratingsLegend; key: "$M_TR_COACH_RATINGS_LEGEND"; color: Theme.muted; wrapMode: Text.Wrap; Layout.fillWidth: true }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            GridAdaptiveScroll {
                id: gridScroll
                anchors.fill: parent
                itemTemplate: tab.cardTemplate
                itemsPerGroup: 2
                emptyIcon: "sports"
                emptyKey: "$M_TR_COACH_MANAGE_NO_COACHES"
                emptyDetailKey: "$M_TR_COACH_MANAGE_NO_COACHES_DETAIL"
            }
            Item { id: itemsParent; visible: false }
        }
    }
}
