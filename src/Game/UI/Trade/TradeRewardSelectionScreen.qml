import Vexo
import QtQuick.Layouts

// The offers of a trade, and the one claimed.
ScreenFrame {
    id: frame

    hasBack: false
    titleKey: "$M_TRADE_MENU_NAME"

    Script {
        type: "TradeRewardSelectionScreen"
        property Item titleLabel: frame.title
        property Item nextButtonText: nextButton.label
        property list<Item> rewardSlots: [slot0, slot1, slot2, slot3]
    }

    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        // Two offers to a row from the top, and an odd last one in the middle of its row, each half the width.
        VStack {
            id: rewardsRow

            readonly property real slotWidth: (width - Theme.gap) / 2

            anchors { left: parent.left; right: parent.right; top: parent.top }
            spacing: Theme.gap

            HStack {
                Layout.alignment: Qt.AlignHCenter
                spacing: Theme.gap

                TradeRewardSelectionSlot { id: slot0; visible: false; Layout.fillWidth: false; Layout.preferredWidth: rewardsRow.slotWidth; Layout.maximumWidth: rewardsRow.slotWidth }
                TradeRewardSelectionSlot { id: slot1; visible: false; Layout.fillWidth: false; Layout.preferredWidth: rewardsRow.slotWidth; Layout.maximumWidth: rewardsRow.slotWidth }
            }
            HStack {
                Layout.alignment: Qt.AlignHCenter
                spacing: Theme.gap

                TradeRewardSelectionSlot { id: slot2; visible: false; Layout.fillWidth: false; Layout.preferredWidth: rewardsRow.slotWidth; Layout.maximumWidth: rewardsRow.slotWidth }
                TradeRewardSelectionSlot { id: slot3; visible: false; Layout.fillWidth: false; Layout.preferredWidth: rewardsRow.slotWidth; Layout.maximumWidth: rewardsRow.slotWidth }
            }
            Caption { id: ratingsLegend; key: "$M_TRADE_RESULT_OVR_LEGEND"; color: Theme.muted; centered: true; wrapMode: Text.Wrap; Layout.fillWidth: true }
        }
        VStack {
            id: result
            anchors.centerIn: parent
            spacing: Theme.gap
            visible: false

            PlayerCardContainer { id: claimedPlayerCardCard; Layout.alignment: Qt.AlignHCenter }
            HStack {
                id: claimedPlayerValueParent
                Layout.alignment: Qt.AlignHCenter
                Icon { name: "person"; size: 40; color: Theme.muted }
                Label { id: claimedPlayerValueLabel; weight: Font.Bold; color: Theme.gold }
            }
            CurrencyItemResultCard { id: claimedBpCard; Layout.alignment: Qt.AlignHCenter }
            HStack {
                id: claimedBpValueParent
                Layout.alignment: Qt.AlignHCenter
                Label { id: claimedBpValueLabel; weight: Font.Bold; color: Theme.gold }
            }
            Paragraph { id: receivedMessage; Layout.preferredWidth: frame.width - Theme.margin * 2; centered: true }
        }
        Badge { id: navigateBackMessage; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } key: "$M_TRADE_RESULT_BACK_MESSAGE"; color: Theme.raised; textColor: Theme.text; visible: false }
    }
    HStack {
        spacing: Theme.gap

        SecondaryButton { id: playerManagementButton; key: "$M_TRADE_RESULT_PLAYERS"; Layout.fillWidth: true }
        PrimaryButton { id: nextButton; Layout.fillWidth: true }
    }

    // The offers make way for the one claimed.
    Sequence {
        id: hideRewardsAnimation
        Step { target: rewardsRow; property: "opacity"; from: 1; to: 0; duration: 300 }
    }
    Sequence {
        id: showResultAnimation
        Step { target: result; property: "opacity"; from: 0; to: 1; duration: 300 }
        Step { target: result; property: "scale"; from: 0.8; to: 1; duration: 400; easing: Easing.OutBack }
    }
}
