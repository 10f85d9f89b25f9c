import Vexo

// Secondary text.
Label {
    size: Theme.fontSmall
    color: Theme.muted
}
