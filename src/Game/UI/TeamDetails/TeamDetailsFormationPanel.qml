import Vexo
import QtQuick.Layouts

// The viewed squad on its pitch, read-only. Its formation is named in the header of the screen.
VStack {
    Layout.fillHeight: true
    spacing: Theme.gapSmall

    TeamDetailsTacticsSelectionBar { tacticCopyMode: 1 }
    SquadManagementClubInfoTeamInfo { Layout.fillWidth: true }
    FieldTeamInfo { id: field }
    FieldGridTeamInfo { field: field }
    FieldButtonsBar { viewed: true }
}
