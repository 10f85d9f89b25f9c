import Vexo

TrapezoidFieldFrame {
    property color outlineColor: Theme.accent
    property color fillColor: Theme.wash(Theme.accent, 0.25)

    Script { type: "HighlightableTrapezoidField" }

    Drawing { id: highlight; anchors.fill: parent; z: -1 }
}
