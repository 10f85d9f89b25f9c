import Vexo

// The selected coach's card in the management grid.
TrainingCoachManagementCardFrame {
    selected: true

    Script { type: "TrainingCoachManagementScrollItem" }
}
