import Vexo

// The one main action of a screen.
SecondaryButton {
    color: Theme.accent
    textColor: Theme.ink
}
