import Vexo
import QtQuick.Layouts

ScreenFrame {
    titleKey: "$M_MANAGER_MODE_TITLE"
    actions: IconButton { id: tutorialButton; icon: "info"; tint: Theme.muted }

    Script { type: "ManagerModeMainScreenTopBar"; property bool consumeAndroidBackButton: true }

    TabNavigation {
        id: tabNavigation

        TabButton { id: homeTabButton; key: "$M_MANAGER_TAB_HOME" }
        TabButton { id: rankingTabButton; key: "$M_MANAGER_TAB_RANKINGS" }
        TabButton { id: rewardsTabButton; key: "$M_MANAGER_TAB_REWARDS" }
    }
    Item { Layout.fillHeight: true }
}
