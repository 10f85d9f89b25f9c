import Vexo
import QtQuick.Layouts

// A frameless button: its words line up with the edges of what stands beside it, and the room round them, which
// takes the taps, reaches out over the gaps.
SecondaryButton {
    compact: true
    color: "transparent"
    textColor: Theme.accent
    Layout.leftMargin: -compactInset
    Layout.rightMargin: -compactInset
}
