import Vexo
import QtQuick.Layouts

DialogFrame {
    titleKey: "$M_SPID_AGENT_GRADE_SELECT_TITLE"

    Script {
        type: "TargetSelectCraftPopup"
        property Component gradeTemplate: Grade2 {}
        property Component currentGradeTemplate: Grade2 { selected: true }
    }

    GridLayout {
        id: gradesParent
        Layout.alignment: Qt.AlignHCenter
        columns: 4
        columnSpacing: Theme.gapSmall
        rowSpacing: Theme.gapSmall
    }
}
