import Vexo

VStack {
    // False: nobody is marked, or counts as picked, for being the team's manager.
    property bool marksAppointed: true
    property alias countriesText: countriesButton.label
    property alias leaguesText: leaguesButton.label
    property alias formationsText: formationsButton.label
    property alias attributesText: attributesButton.label

    Layout.fillHeight: true

    Script { type: "ManagerListPanel" }

    GridLayout {
        Layout.fillHeight: false
        columns: 2
        rowSpacing: Theme.gapSmall
        columnSpacing: Theme.gapSmall

        DropdownButton { id: countriesButton; Layout.fillWidth: true; icon: "flag" }
        DropdownButton { id: leaguesButton; Layout.fillWidth: true; icon: "emoji_events" }
        DropdownButton { id: formationsButton; Layout.fillWidth: true; icon: "grid_view" }
        DropdownButton { id: attributesButton; Layout.fillWidth: true; icon: "bolt" }
    }
    AdaptiveScroll {
        id: list
        itemTemplate: Component { ManagerSelectionScrollItem {} }
        // The first screenful, built with the screen.
        spareRowCount: 8
        emptyIcon: "person_search"
        emptyKey: "$M_MANAGER_SELECTION_NO_RESULT"
        emptyDetailKey: "$M_MANAGER_SELECTION_NO_RESULT_DETAIL"
    }
}
