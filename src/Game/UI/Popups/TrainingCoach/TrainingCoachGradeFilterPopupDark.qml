import Vexo

// The grade filter in the dark look, under its opener's button.
TrainingCoachGradeFilterPanel {
    dark: true

    Script { type: "TrainingCoachGradeFilterPopup" }
}
