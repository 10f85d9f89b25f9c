import Vexo
import QtQuick.Layouts

VStack {
    property list<Item> modeButtons: [oneVsOneButton, twoVsTwoButton, managerModeButton, tarvoButton]

    Layout.fillHeight: true

    Script { type: "TeamDetailsSeasonRatingPanel" }

    TabNavigation {
        id: modeTabs

        TabButton { id: oneVsOneButton; key: "$M_UESRINFO_RANK_ONE_VS_ONE" }
        TabButton { id: twoVsTwoButton; key: "$M_UESRINFO_RANK_TWO_VS_TWO" }
        TabButton { id: managerModeButton; key: "$M_UESRINFO_RANK_MANAGER" }
        TabButton { id: tarvoButton; key: "$M_UESRINFO_RANK_STREET" }
    }
    UserInfoDetailedSeasonDisplay { id: detailsSeasonDisplay }
    AdaptiveScroll {
        id: seasons
        Layout.fillWidth: true
        Layout.fillHeight: true
        itemTemplate: Component { UserInfoSeasonsRatingScrollItem {} }
        emptyIcon: "military_tech"
        emptyKey: "$M_UESRINFO_SEASONRANK_EMPTY"
        spacing: Theme.gapSmall
    }
}
