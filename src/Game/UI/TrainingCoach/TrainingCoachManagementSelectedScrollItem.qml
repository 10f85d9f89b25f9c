import Vexo

// The selected coach's card in the management grid.
TrainingCoachManagementCardFrame {
    selected: true

    Script { type: "TrainingCoachManagementScrollItem" }

    IconButton { id: growthButton; icon: "trending_up"; tint: Theme.accent }
    IconButton { id: fireButton; icon: "logout"; tint: Theme.danger }
}
