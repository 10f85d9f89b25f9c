import Vexo

// The lock of a card in a list, showing what a tap does to the card, in the one tint of every lock button. One that
// cannot be used now is dimmed, as any control is.
IconButton {
    implicitWidth: 88
    implicitHeight: 88
    icon: "lock_open"
    tint: Theme.accent
}
