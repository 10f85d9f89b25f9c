import Vexo
import QtQuick.Layouts

ScreenFrame {
    titleKey: "$M_HUB_PROFILE"

    Script { type: "UserInfoScreen"; property bool consumeAndroidBackButton: true }

    TabNavigation {
        id: tabs

        TabButton { id: userInfoTab; key: "$M_UESRINFO_TAB_PROFILE" }
        TabButton { id: rankingInfoTab; key: "$M_UESRINFO_TAB_RANKING" }
    }
    UserInfoPanel { id: userInfoPanel }
    VStack {
        id: rankingTab
        visible: false
        Layout.fillHeight: true

        RankingInfoLeaderboardDropdown { id: leaderboardDropdown; Layout.alignment: Qt.AlignRight }
        RankingInfoPanel { id: rankingInfoPanel }
    }
}
