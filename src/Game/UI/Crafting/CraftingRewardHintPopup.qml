import Vexo

// The item that came with a protected success.
HintFrame {
    panelWidth: 520

    Script { type: "CraftingRewardHintPopup" }

    HStack {
        spacing: Theme.gap
        ItemView { id: itemView }
        VStack {
            Layout.fillWidth: true
            spacing: 2
            Label { id: nameText; Layout.fillWidth: true; weight: Font.Bold; wrapMode: Text.Wrap }
            Caption { id: countText; color: Theme.muted }
        }
    }
}
