import Vexo

// The selected coach's card in the management grid.
TrainingCoachManagementCardFrame {
    selected: true

    Script { type: "TrainingCoachManagementScrollItem" }

    IconButton { id: growthButton; icon: "trending_up"; tint: Theme.accent; color: Theme.card; implicitWidth: 76; implicitHeight: 76; glyph.size: 44 }
    IconButton { id: fireButton; icon: "logout"; tint: Theme.danger; color: Theme.card; implicitWidth: 76; implicitHeight: 76; glyph.size: 44 }
}
