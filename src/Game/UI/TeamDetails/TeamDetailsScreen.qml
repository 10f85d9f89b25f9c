import Vexo
import QtQuick.Layouts

ScreenFrame {
    actions: FormationsDropdownTeamInfo { id: formationsDropdown }

    Script { type: "TeamDetailsScreen"; property bool consumeAndroidBackButton: true }

    TabNavigation {
        id: tabs

        TabButton { id: teamTacticsTab; key: "$M_USERINFO_DETAIL_TAB_TEAMTACTICS" }
        TabButton { id: formationTab; key: "$M_USERINFO_DETAIL_TAB_FORMATION" }
        TabButton { id: individualTacticsTab; key: "$M_USERINFO_DETAIL_TAB_INDIVIDUAL" }
        TabButton { id: recentRecordTab; key: "$M_USERINFO_DETAIL_TAB_RECORD" }
        TabButton { id: seasonRatingTab; key: "$M_USERINFO_DETAIL_TAB_SEASONS" }
    }
    VStack {
        id: teamTacticsPanel
        Layout.fillHeight: true
        visible: false

        TeamDetailsTacticsSelectionBar { tacticCopyMode: 0 }
        TeamDetailsTeamTacticsPanel {}
    }
    TeamDetailsFormationPanel { id: formationPanel }
    VStack {
        id: personalTacticsPanel
        Layout.fillHeight: true
        visible: false

        TeamDetailsTacticsSelectionBar { tacticCopyMode: 1 }
        PersonalTacticsFrame { Script { type: "TeamDetailsPersonalTacticsPanel" } }
    }
    TeamDetailsRecentRecordPanel { id: recentRecordPanel; visible: false }
    TeamDetailsSeasonRatingPanel { id: seasonRatingPanel; visible: false }
}
