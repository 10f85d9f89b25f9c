import Vexo
import QtQuick.Layouts

// The two counted tabs over a list of the user's cards: the registered ones, with the team's crest and the salary
// and its count, and the reserve, with its icon and count. Code sets the names, counts and colours.
TabNavigation {
    Script { type: "PlayerTabsBar" }

    CountedTabButton {
        id: registeredTabButton
        key: "$M_GROUPMGT_TEAMA"

        Picture { id: registeredTabClubIcon; Layout.preferredWidth: 52; Layout.preferredHeight: 52 }
        Icon { id: registeredTabSalaryIcon; name: "payments"; size: 40 }
        Label { id: registeredTabCounter; size: Theme.fontCaption; weight: Font.DemiBold }
    }
    CountedTabButton {
        id: reserveTabButton
        key: "$M_PLAYERLIST_UNREGISTED"

        Icon { id: reserveTabIcon; name: "inventory_2"; size: 40 }
        Label { id: reserveTabCounter; size: Theme.fontCaption; weight: Font.DemiBold }
    }
}
