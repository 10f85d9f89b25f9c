import Vexo

// A coach's card in the management grid.
TrainingCoachManagementCardFrame {
    Script { type: "TrainingCoachManagementScrollItem" }
}
