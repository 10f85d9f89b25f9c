import Vexo
import QtQuick.Layouts

// The protection item that a success brought, or the retries that a failure may use.
Card {
    id: section

    Layout.fillWidth: true
    spacing: Theme.gapSmall

    Script {
        type: "CraftResultAdditionalInfoSection"
        property Item rewardItemButton: rewardSectionTransform
        property string restoreIconSprite: "replay"
        property string protectionIconSprite: "shield"
        property color interactiveRestoreButtonColor: Theme.raised
        property color nonInteractiveRestoreButtonColor: Theme.card
    }

    HStack {
        spacing: Theme.gapSmall
        Icon { id: iconImage; name: "replay"; size: 40; color: Theme.gold }
        Label { id: descriptionText; Layout.fillWidth: true; wrapMode: Text.Wrap }
    }
    Pressable {
        id: rewardSectionTransform
        Layout.fillWidth: true
        implicitHeight: rewardRow.implicitHeight

        HStack {
            id: rewardRow
            anchors.fill: parent
            spacing: Theme.gap
            ItemView { id: rewardItemView }
            Label { id: rewardNameText; Layout.fillWidth: true; weight: Font.Bold }
            Icon { name: "info"; size: 32; color: Theme.muted }
        }
    }
    HStack {
        id: restoreSectionTransform
        spacing: Theme.gap
        Label { id: restoreCountText; Layout.fillWidth: true; color: Theme.muted }
        SecondaryButton { id: restoreButton; icon: "replay"; key: "$M_PLAYERCRAFT_ITEM_RETRY_BUTTON" }
    }
}
