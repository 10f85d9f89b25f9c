import Vexo

// A row of an assignment list.
TrainingCoachAssignmentRowFrame {
    Script { type: "TrainingCoachAssignmentScrollItem" }
}
