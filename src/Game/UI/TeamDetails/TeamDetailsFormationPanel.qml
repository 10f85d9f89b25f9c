import Vexo

// The viewed squad on its pitch, read-only.
VStack {
    Layout.fillHeight: true
    spacing: Theme.gapSmall

    TeamDetailsTacticsSelectionBar { tacticCopyMode: 1 }
    SquadManagementClubInfoTeamInfo { Layout.fillWidth: true }
    FieldTeamInfo { id: field }
    FieldGridTeamInfo { field: field }
    HStack {
        Layout.fillHeight: false

        FieldButtonsBar { viewed: true; Layout.fillWidth: true }
        FormationsDropdownTeamInfo {}
    }
}
