import Vexo
import QtQuick.Layouts

// The profile's tab: the search bar above the owner and his two teams.
VStack {
    property alias searchBar: searchBar

    Layout.fillHeight: true

    Script { type: "UserInfoPanel" }

    UserInfoSearchBar { id: searchBar }
    ScrollColumn {
        Layout.fillHeight: true

        OwnerInfoPanel {}
        ClubTeamInfoPanel { id: clubTeamInfoPanel }
        FantasyTeamInfoPanel { id: fantasyTeamInfoPanel }
    }
}
