import Vexo
import QtQuick.Layouts

// The coaches free in the squad of the assignment under way, filtered and sorted; a tap gives one to the player.
DialogFrame {
    id: frame

    property Component rowTemplate: UnAssignedCoachesScrollItem {}
    property Component selectedRowTemplate: UnAssignedCoachesSelectedScrollItem {}
    property real itemSize: 220

    titleKey: "$M_TR_COACH_UNASSIGNED_TITLE"

    Script { type: "UnAssignedCoachesPopup"; property list<Item> closeButtons: [frame.closeButton, frame.closeArea] }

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
    UnAssignedTrainingCoachSorters { id: sorters; Layout.fillWidth: true }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true
        // As tall as its rows, as far as the screen allows; without any, as tall as the empty state needs.
        Layout.preferredHeight: coachList.empty ? 320 : coachList.scrollView.contentHeight
        Layout.minimumHeight: Math.min(320, Layout.preferredHeight)

        AdaptiveScroll {
            id: coachList
            anchors.fill: parent
            itemTemplate: frame.rowTemplate
            spacing: 0
            emptyIcon: "person_off"
            emptyKey: "$M_TR_COACH_UNASSIGNED_EMPTY"
        }
        Item { id: itemsParent; visible: false }
    }
}
