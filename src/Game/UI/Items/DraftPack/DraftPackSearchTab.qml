import Vexo
import QtQuick.Layouts

// The filters of a draft pack's search, and what it found.
VStack {
    Layout.fillWidth: true
    Layout.fillHeight: true
    spacing: Theme.gapSmall

    Script { type: "DraftPackSearchTab" }

    HStack {
        spacing: Theme.gapSmall

        TextField { id: searchInput; icon: "search" }
        IconButton { id: resetButton; icon: "restart_alt"; tint: Theme.muted }
        CloseButton { id: closeButton }
        IconButton { id: backToFiltersButton; icon: "tune"; color: Theme.accent; tint: Theme.ink }
    }
    // Names for what is being typed, over the filters.
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: false
        implicitHeight: 0
        z: 2

        Card {
            id: suggestions
            anchors { left: parent.left; right: parent.right; top: parent.top }
            spacing: 0
            visible: false

            AutocompleteDropdownEntry { id: suggestion0; Layout.fillWidth: true }
            AutocompleteDropdownEntry { id: suggestion1; Layout.fillWidth: true }
            AutocompleteDropdownEntry { id: suggestion2; Layout.fillWidth: true }
            AutocompleteDropdownEntry { id: suggestion3; Layout.fillWidth: true }
            AutocompleteDropdownEntry { id: suggestion4; Layout.fillWidth: true }
        }
    }
    ScrollView {
        id: filtersContainer
        Layout.fillWidth: true
        Layout.fillHeight: true

        VStack {
            width: parent.width
            spacing: Theme.gap

            GridLayout {
                Layout.fillWidth: true
                columns: 2
                columnSpacing: Theme.gapSmall
                rowSpacing: Theme.gapSmall

                BigFilterButton { id: positionFilter; Layout.fillWidth: true; icon: "sports_soccer"; key: "$M_DRAFTPACK_FILTER_POSITION" }
                BigFilterButton { id: nationalityFilter; Layout.fillWidth: true; icon: "flag"; key: "$TRANSFERMARKET_DETAIL_SEARCH_NATIONALITY_NATION" }
                BigFilterButton { id: leagueFilter; Layout.fillWidth: true; icon: "emoji_events"; key: "$TRANSFERMARKET_DETAIL_SEARCH_LEAGUECLUB_LEAGUE" }
                BigFilterButton { id: teamFilter; Layout.fillWidth: true; icon: "shield"; key: "$TRANSFERMARKET_DETAIL_SEARCH_LEAGUECLUB_CLUB" }
            }
            Overline { key: "$M_DRAFTPACK_FILTER_OVR" }
            HStack {
                SearchRangeSide { id: ovrMin; key: "$M_DRAFTPACK_MIN" }
                SearchRangeSide { id: ovrMax; key: "$M_DRAFTPACK_MAX" }
            }
            Overline { key: "$M_DRAFTPACK_FILTER_SALARY" }
            HStack {
                SearchRangeSide { id: salaryMin; key: "$M_DRAFTPACK_MIN" }
                SearchRangeSide { id: salaryMax; key: "$M_DRAFTPACK_MAX" }
            }
        }
    }
    PrimaryButton { id: confirmationButton; icon: "search"; key: "$M_DRAFTPACK_SEARCH" }
    DraftPackPlayersList { id: resultsList; emptyKey: "$M_TRANSFER_MARKET_SEARCH_ERROR_INFO" }
}
