import Vexo

// The one main action of a screen. While it cannot be pressed it wears a plain button's face: a dimmed accent still
// reads as an action on offer.
SecondaryButton {
    color: interactable ? Theme.accent : Theme.raised
    textColor: interactable ? Theme.ink : Theme.text
}
