import Vexo
import QtQuick.Layouts

ScreenFrame {
    titleKey: "$M_HUB_CHALLENGES"

    Script { type: "ChallengesScreen"; property bool consumeAndroidBackButton: true }

    TabNavigation {
        TabButton { id: missionsTabButton; key: "$M_CHALLENGES_MISSIONS" }
        TabButton { id: eventsTabButton; key: "$M_CHALLENGES_EVENTS" }
    }
    VStack {
        id: missionsPanel
        Layout.fillHeight: true
        visible: false

        Script { type: "MissionsPanel" }

        MissionGaugePanel { z: 1 }
        MissionListPanel {}
    }
    EventListPanel { id: eventsPanel; visible: false }
    Item { Layout.fillHeight: true; visible: !missionsPanel.visible && !eventsPanel.visible }
}
