import Vexo

// The selected row of the assignment list, with its buttons.
TrainingCoachAssignmentRowFrame {
    showsButtons: true
    implicitHeight: 292

    Script { type: "TrainingCoachAssignmentScrollItem" }

    SecondaryButton { id: playerInfoButton; compact: true; icon: "info"; key: "$M_TR_COACH_ASSIGN_PLAYER_INFO"; color: Theme.card }
    SecondaryButton { id: coachManagementButton; compact: true; icon: "sports"; key: "$M_TR_COACH_ASSIGN_COACH_INFO"; color: Theme.card }
    PrimaryButton { id: assignButton; compact: true; icon: "person_add"; key: "$M_TR_COACH_ASSIGN_TO_ASSIGN" }
    SecondaryButton { id: swapButton; compact: true; icon: "swap_horiz"; key: "$M_TR_COACH_ASSIGN_SWAP"; color: Theme.card }
    DangerButton { id: unAssignButton; compact: true; icon: "person_remove"; key: "$M_TR_COACH_ASSIGN_UNASSIGN" }
}
