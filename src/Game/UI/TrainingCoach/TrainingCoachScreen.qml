import Vexo
import QtQuick.Layouts

// The coaches: recruitment, assignment and management, with the coaching materials at the header's end.
ScreenFrame {
    id: screen

    // Set by code.
    property bool hasOddsLink

    titleKey: "$M_HUB_COACHES"

    actions: [
        ItemCounter { id: trainingMaterialCounter },
        ItemCounter { id: trainingMaterialBCounter },
        ItemCounter { id: trainingMaterialCCounter }
    ]

    Script { type: "TrainingCoachScreen"; property bool consumeAndroidBackButton: true }

    TabNavigation {
        id: tabNavigation
        z: 2

        TabButton { id: recruitButton; key: "$M_TR_COACH_TAB_RECRUIT" }
        TabButton { id: assignButton; key: "$M_TR_COACH_TAB_ASSIGN" }
        TabButton { id: manageButton; key: "$M_TR_COACH_TAB_MANAGE" }
    }
    LinkButton {
        id: recruitOddsLink
        Layout.alignment: Qt.AlignRight
        key: "$M_TC_RECRUIT_ODDS_LINK"
        visible: screen.hasOddsLink && recruitPanel.visible
    }
    // The recruitment's three teams of candidates hold many of the screen's objects, and the screen mostly opens on
    // another tab: they are built after the rest of the screen, in steps of their own.
    Stock {
        id: recruitPanel
        Layout.fillWidth: true
        Layout.fillHeight: true
        visible: false
        count: 1
        source: Component { TrainingCoachRecruitmentTab { anchors.fill: parent } }
    }
    TrainingCoachAssignmentTab { id: assignPanel }
    TrainingCoachManagementTab { id: managePanel }
}
