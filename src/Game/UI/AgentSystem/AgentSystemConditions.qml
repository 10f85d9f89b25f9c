import Vexo
import QtQuick.Layouts

// Chosen and required slots of each kind.
HStack {
    Layout.fillWidth: false
    spacing: Theme.gap

    Script { type: "AgentSystemConditions" }

    HStack { id: itemsContainer; spacing: 4; Icon { name: "inventory_2"; size: Theme.fontBody; color: Theme.muted } Label { id: itemsCount; weight: Font.Bold } }
    HStack { id: coachContainer; spacing: 4; Icon { name: "sports"; size: Theme.fontBody; color: Theme.muted } Label { id: coachCount; weight: Font.Bold } }
    HStack { id: playersContainer; spacing: 4; Icon { name: "person"; size: Theme.fontBody; color: Theme.muted } Label { id: playersCount; weight: Font.Bold } }
    HStack { id: headhunterContainer; spacing: 4; Icon { name: "travel_explore"; size: Theme.fontBody; color: Theme.muted } Label { id: headHunterCount; weight: Font.Bold } }
}
