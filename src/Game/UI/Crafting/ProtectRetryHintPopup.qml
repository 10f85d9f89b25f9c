import Vexo
import QtQuick.Layouts

// A protection or retry item explained: what it does, how many there are, when it may be used, what it brings.
HintFrame {
    Script { type: "ProtectRetryHintPopup" }

    Paragraph { id: name; weight: Font.Bold; Layout.fillWidth: true }
    Paragraph { id: description; size: Theme.fontSmall; color: Theme.muted; Layout.fillWidth: true }
    Caption { id: amount; color: Theme.gold }
    Divider { id: detailSeparator }
    Paragraph { id: itemDetail; size: Theme.fontSmall; Layout.fillWidth: true }
    Divider { id: rewardSeparator }
    Caption { id: rewardItemTitle; color: Theme.muted }
    RewardItemDisplay { id: rewardItemDisplay }
}
