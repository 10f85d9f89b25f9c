import Vexo

ChoiceButton {
    Script { type: "BodyTypeToggleButton" }
}
