import Vexo

// The coaches: recruitment, assignment and management, with the coaching materials at the header's end.
ScreenFrame {
    titleKey: "$M_HUB_COACHES"

    actions: [
        ItemCounter { id: trainingMaterialCounter },
        ItemCounter { id: trainingMaterialBCounter },
        ItemCounter { id: trainingMaterialCCounter }
    ]

    Script { type: "TrainingCoachScreen" }

    TabNavigation {
        id: tabNavigation
        z: 2

        TabButton { id: recruitButton; key: "$M_TR_COACH_TAB_RECRUIT" }
        TabButton { id: assignButton; key: "$M_TR_COACH_TAB_ASSIGN" }
        TabButton { id: manageButton; key: "$M_TR_COACH_TAB_MANAGE" }
    }
    TrainingCoachRecruitmentTab { id: recruitPanel; visible: false }
    TrainingCoachAssignmentTab { id: assignPanel }
    Item {
        id: managePanel
        Layout.fillWidth: true
        Layout.fillHeight: true
        visible: false
    }
}
