import Vexo
import QtQuick.Layouts

HStack {
    property color buttonImageColorEnabled: Theme.text
    property color buttonImageColorDisabled: Theme.faint

    Layout.fillHeight: false

    Script { type: "UserInfoSearchBar" }

    TextField { id: searchInputField; key: "$M_UESRINFO_SEARCH_PLACEHOLDER"; icon: "search" }
    IconButton { id: searchButton; icon: "arrow_forward" }
    SecondaryButton { id: myInfoButton; key: "$M_UESRINFO_MYINFO"; compact: true }
}
