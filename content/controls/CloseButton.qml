import Vexo

// The × that closes a popup, a sheet or a panel over the screen, muted as every such mark is.
IconButton {
    icon: "close"
    tint: Theme.muted
}
