import Vexo

// The protection item that a success brought, or the retries that a failure may use.
Card {
    id: section

    // Set by code.
    property bool restore

    Layout.fillWidth: true
    spacing: Theme.gapSmall

    Script { type: "CraftResultAdditionalInfoSection" }

    HStack {
        spacing: Theme.gapSmall
        Icon { name: section.restore ? "replay" : "shield"; size: 40; color: Theme.gold }
        Label { id: descriptionText; Layout.fillWidth: true; wrapMode: Text.Wrap }
    }
    HStack {
        id: rewardSection
        spacing: Theme.gap
        ItemView { id: rewardItemView }
        Label { id: rewardNameText; Layout.fillWidth: true; weight: Font.Bold }
    }
    HStack {
        id: restoreSection
        spacing: Theme.gap
        Label { id: restoreCountText; Layout.fillWidth: true; color: Theme.muted }
        SecondaryButton { id: restoreButton; icon: "replay"; key: "$M_PLAYERCRAFT_ITEM_RETRY_BUTTON" }
    }
}
