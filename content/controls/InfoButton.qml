import Vexo

// The sign that explains what stands beside it: an ⓘ, or `icon: "help"` for a ?. It is muted, so as not to outshine
// what it explains.
IconButton {
    icon: "info"
    tint: Theme.muted
    glyph.size: 48
    implicitWidth: 88
    implicitHeight: 88
}
