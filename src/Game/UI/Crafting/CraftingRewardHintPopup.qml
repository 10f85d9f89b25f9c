import Vexo
import QtQuick.Layouts

// The reward that a success left in place of its unneeded protection.
HintFrame {
    panelWidth: 520

    Script { type: "CraftingRewardHintPopup" }

    HStack {
        spacing: Theme.gap
        ItemView { id: itemView }
        VStack {
            Layout.fillWidth: true
            spacing: 2
            Label { id: rewardHintName; Layout.fillWidth: true; weight: Font.Bold; wrapMode: Text.Wrap }
            Caption { id: rewardHintCount; color: Theme.muted }
        }
    }
}
