import Vexo
import QtQuick.Layouts

// What a draw won, each prize fading in after the one before.
DialogFrame {
    id: popup

    // Set by code.
    property bool isMultiple

    titleKey: "$M_CASHSHOP_WEBMALL_REWARD_TITLE"
    spacing: Theme.gap

    Script {
        type: "GachaRewardPopup"
        property Component rewardItemTemplate: GachaRewardPopupItem {}
        property Component multipleRewardsItemTemplate: GachaRewardPopupSmallItem {}
    }

    Rectangle {
        Layout.fillWidth: true
        Layout.preferredHeight: rewardsGrid.implicitHeight + 2 * Theme.gap
        radius: Theme.radius
        color: Theme.raised
        clip: true

        Picture { id: bgImage; anchors.fill: parent; fillMode: Picture.Crop; opacity: 0.3 }
        GridLayout {
            id: rewardsGrid
            anchors.centerIn: parent
            columns: popup.isMultiple ? 5 : 1
            rowSpacing: Theme.gapSmall
            columnSpacing: Theme.gapSmall
        }
    }
    Heading { id: rewardsCountText; Layout.fillWidth: true; centered: true }
    Paragraph { id: rewardsDescriptionText; Layout.fillWidth: true; color: Theme.muted; centered: true }
    PrimaryButton { id: confirmButton; key: "$COMMON_CONFIRM"; Layout.fillWidth: true }
}
