import Vexo

// Leads from a hero card to the other mode.
SecondaryButton {
    compact: true
    implicitHeight: 72
    icon: "sync_alt"
    label.size: Theme.fontCaption
    color: Theme.wash(textColor, 0.14)
}
