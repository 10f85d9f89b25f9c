import Vexo

// The grade filter in the light look, under its opener's button.
TrainingCoachGradeFilterPanel {
    dark: false

    Script { type: "TrainingCoachGradeFilterPopup" }
}
