import Vexo

VStack {
    Layout.fillHeight: true

    Script { type: "AgentSystemQuestListTab" }

    Caption { id: activeCountText; Layout.topMargin: Theme.gapSmall; color: Theme.muted }
    AdaptiveScroll {
        id: agentQuestScroll
        spacing: Theme.gap
        itemTemplate: Component { AgentQuestListItem {} }
        emptyIcon: "assignment"
        emptyKey: "$M_AGENT_LIST_EMPTY"
    }
}
