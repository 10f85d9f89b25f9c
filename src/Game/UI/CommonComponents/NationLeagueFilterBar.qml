import Vexo
import QtQuick.Layouts

// The layout of a `NationLeagueFilterPanel`; add the `Script` of yours.
VStack {
    property alias countriesButton: countriesButton
    property alias countriesText: countriesButton.label
    property alias leaguesButton: leaguesButton
    property alias leaguesText: leaguesButton.label
    property alias ownedToggle: ownedToggle
    property alias hasOwnedToggle: ownedToggle.visible

    Layout.fillHeight: false
    spacing: Theme.gapSmall

    HStack {
        DropdownButton { id: countriesButton; Layout.fillWidth: true; key: "$TRANSFERMARKET_DETAIL_SEARCH_NATIONALITY_NATION" }
        DropdownButton { id: leaguesButton; Layout.fillWidth: true; key: "$M_FILTER_BAR_LEAGUE" }
    }
    CheckBox { id: ownedToggle; key: "$M_FILTER_BAR_OWNED"; visible: false }
}
