import Vexo

// Holds `Chip`s.
HStack {
    id: row

    property Item radioButtons: row

    spacing: Theme.gapSmall

    Script { type: "RadioButtons" }
}
