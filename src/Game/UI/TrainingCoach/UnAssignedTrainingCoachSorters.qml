import Vexo

// The orders of the coaches to choose from.
SortersRow {
    Script { type: "UnAssignedTrainingCoachSorters" }

    Sorter { id: defaultSorter; key: "$M_TR_COACH_SORT_DEFAULT"; isOn: true }
    Sorter { id: currentLevelSorter; key: "$M_TR_COACH_SORT_CURRENT_LEVEL" }
    Sorter { id: maxLevelSorter; key: "$M_TR_COACH_SORT_MAX_LEVEL" }
    Sorter { id: gradeSorter; key: "$M_TR_COACH_SORT_GRADE" }
}
