import Vexo

ScreenFrame {
    Script { type: "EmptyScreen" }

    EmptyState { icon: "construction"; key: "$M_EMPTY_SCREEN_TITLE"; detailKey: "$M_EMPTY_SCREEN_DESCRIPTION" }
}
