import Vexo

// The unique builds have longer names than the others: a choice grows to hold its own, and the row wraps.
ChoiceButton {
    implicitWidth: Math.max(200, label.implicitWidth + 48)

    Script { type: "BodyTypeToggleButton" }
}
