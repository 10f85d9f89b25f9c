import Vexo
import QtQuick.Layouts

// The classes of an item's condition, by name.
HintFrame {
    panelWidth: 560

    Script { type: "ProtectRetryClassesHint"; property Item amount: amountBadge.label }

    HStack {
        spacing: Theme.gapSmall
        Label { id: title; weight: Font.Bold; Layout.fillWidth: true }
        Badge { id: amountBadge }
    }
    Paragraph { id: details; size: Theme.fontSmall; color: Theme.muted; Layout.fillWidth: true }
}
