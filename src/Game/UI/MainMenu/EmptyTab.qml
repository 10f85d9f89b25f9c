import Vexo

// Stands in for a tab that has no view yet.
HubFrame {
    Script { type: "Slice" }

    EmptyState { icon: "construction"; key: "$M_EMPTY_SCREEN_TITLE"; detailKey: "$M_EMPTY_SCREEN_DESCRIPTION" }
}
