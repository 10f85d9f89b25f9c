import Vexo
import QtQuick.Layouts

// `tacticCopyMode` is 0 to copy the team tactics, 1 to copy the squad's formation.
HStack {
    property int tacticCopyMode

    Layout.fillHeight: false
    spacing: Theme.gapSmall

    Script { type: "TeamDetailsTacticsSelectionBar" }

    TeamInfoRadioButtons { id: presetRadioButtons }
    TeamInfoTacticsDropdown { id: tacticsDropdown; Layout.fillWidth: true }
    IconButton { id: tacticsCopyButton; icon: "content_copy"; color: Theme.raised }
}
