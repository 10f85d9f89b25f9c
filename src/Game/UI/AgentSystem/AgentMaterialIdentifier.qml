import Vexo
import QtQuick.Layouts

// The kinds of material a slot takes: lit when the user has something that fits.
HStack {
    id: identifier

    // Set by code.
    property int colourful: 0
    property int plain: 0
    property string amount

    Layout.fillWidth: false
    spacing: 4

    Script { type: "AgentMaterialIdentifier" }

    Icon { name: "inventory_2"; size: Theme.fontBody; visible: ((identifier.colourful | identifier.plain) & 1) !== 0; color: (identifier.colourful & 1) !== 0 ? Theme.accent : Theme.muted }
    Icon { name: "person"; size: Theme.fontBody; visible: ((identifier.colourful | identifier.plain) & 2) !== 0; color: (identifier.colourful & 2) !== 0 ? Theme.accent : Theme.muted }
    Icon { name: "sports"; size: Theme.fontBody; visible: ((identifier.colourful | identifier.plain) & 4) !== 0; color: (identifier.colourful & 4) !== 0 ? Theme.accent : Theme.muted }
    Icon { name: "lock"; size: Theme.fontBody; visible: ((identifier.colourful | identifier.plain) & 8) !== 0; color: (identifier.colourful & 8) !== 0 ? Theme.gold : Theme.muted }
    Caption { id: materialAmountText; text: identifier.amount; visible: identifier.amount.length > 0; color: Theme.muted }
}
