import Vexo

SecondaryButton {
    compact: true
    color: "transparent"
    textColor: Theme.accent
}
