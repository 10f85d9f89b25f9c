import Vexo

HStack {
    Script { type: "ManagerAbilityRow" }

    Picture { id: logo; Layout.preferredWidth: 104; Layout.preferredHeight: 104 }
    VStack {
        spacing: 2

        Label { id: abilityName; Layout.fillWidth: true; weight: Font.Bold }
        Paragraph { id: description; size: Theme.fontCaption; color: Theme.muted }
    }
}
