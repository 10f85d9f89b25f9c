import Vexo

// The viewed squad on its pitch, read-only.
VStack {
    Layout.fillHeight: true
    spacing: Theme.gapSmall

    TeamDetailsTacticsSelectionBar { tacticCopyMode: 1 }
    HStack {
        Layout.fillHeight: false

        SquadManagementClubInfoTeamInfo { Layout.fillWidth: true }
        FormationsDropdownTeamInfo {}
    }
    FieldTeamInfo { id: field }
    FieldGridTeamInfo { field: field }
    FieldButtonsBar { viewed: true }
}
