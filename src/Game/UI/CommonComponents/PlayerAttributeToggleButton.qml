import Vexo

ChoiceButton {
    Script { type: "PlayerAttributeToggleButton" }
}
