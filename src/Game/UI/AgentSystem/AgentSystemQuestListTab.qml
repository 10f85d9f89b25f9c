import Vexo
import QtQuick.Layouts

VStack {
    Layout.fillHeight: true

    Script { type: "AgentSystemQuestListTab" }

    HStack {
        Layout.topMargin: Theme.gapSmall
        z: 1

        DropdownFrame {
            id: filterDropdown
            Layout.fillWidth: true
            icon: "filter_list"
            spareItemCount: 6
            Script { type: "AgentQuestListFilterDropdownController" }
        }
        DropdownFrame {
            id: sortDropdown
            Layout.fillWidth: true
            icon: "sort"
            spareItemCount: 4
            Script { type: "AgentQuestListSortDropdownController" }
        }
    }
    Caption { id: activeCountText; color: Theme.muted }
    AdaptiveScroll {
        id: agentQuestScroll
        spacing: Theme.gap
        itemTemplate: Component { AgentQuestListItem {} }
        // The first screenful, built with the screen.
        spareRowCount: 7
        emptyIcon: "assignment"
        emptyKey: "$M_AGENT_LIST_EMPTY"
    }
}
