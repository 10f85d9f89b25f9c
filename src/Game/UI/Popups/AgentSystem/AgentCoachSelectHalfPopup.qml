import Vexo
import QtQuick.Layouts

SheetFrame {
    titleKey: "$M_AGENT_COACH_SELECT_TITLE"
    tall: true

    Script { type: "AgentCoachSelectHalfPopup" }

    HStack {
        Item { Layout.fillWidth: true }
        TextButton { id: sortButton; compact: true; key: "$M_AGENT_COACH_SELECT_SORT_NAME" }
        Icon { id: arrowUp; name: "arrow_upward"; color: Theme.accent }
        Icon { id: arrowDown; name: "arrow_downward"; color: Theme.accent }
    }
    AdaptiveScroll {
        id: scroll
        spacing: Theme.gapSmall
        itemTemplate: Component { AgentCoachSelectScrollItem {} }
    }
    EmptyState { id: emptyListText; icon: "sports"; key: "$M_AGENT_COACH_SELECT_EMPTY" }
}
