import Vexo

// A craft's outcome: the card's clip, then the result and what may follow.
ScreenFrame {
    id: screen

    // Set by code: the kind of result, for the glow behind the card.
    property int glow

    titleKey: "$M_PLAYERCRAFT_RESULT_TITLE"
    backdrop: Picture { anchors.fill: parent; source: "brand/halo"; fillMode: Picture.Crop; opacity: 0.6 }

    Script { type: "CraftingResultScreen" }

    Item {
        Layout.fillWidth: true
        Layout.preferredHeight: 700

        Rectangle {
            id: backgroundGlow
            anchors.centerIn: parent
            width: 640
            height: 640
            radius: 320
            color: screen.glow === 2 ? Theme.danger : screen.glow === 3 ? Theme.blue : screen.glow === 0 ? Theme.gold : Theme.accent
            opacity: 0
            Behavior on opacity { NumberAnimation { duration: Theme.transition } }
        }
        CraftingResultAnimationPlayer {
            id: animationPlayer
            anchors.fill: parent

            PlayerCardContainer { id: progressPlayerCard; anchors.fill: parent }
        }
        VStack {
            anchors { top: parent.top; right: parent.right }
            spacing: Theme.gapSmall

            Badge { id: sameSpIdProtection; key: "$M_CRAFT_SELECT_PROTECT_ENABLE" }
            Badge { id: protectionAdditionalInfo; key: "$M_PLAYERCRAFT_ITEM_PROTECTION_DESC_ITEM_PROTECTION"; visible: false }
            HStack {
                id: retryAdditionalInfo
                visible: false
                Icon { name: "replay"; size: 32; color: Theme.gold }
                Label { id: retryAmountAdditionalInfoText; weight: Font.Bold }
            }
        }
        Label {
            id: restorationText
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            color: Theme.blue
            visible: animationPlayer.clip === "Recover"
        }
    }
    SecondaryButton { id: progressStageSkipButton; icon: "fast_forward"; key: "$M_PLAYERCRAFT_RESULT_SKIP"; Layout.alignment: Qt.AlignHCenter }
    VStack {
        id: craftingResultContainer
        Layout.fillWidth: true
        spacing: Theme.gap
        visible: false

        Title { id: resultText; Layout.alignment: Qt.AlignHCenter }
        Card { CraftingPlayerInfo { id: resultPlayerInfo } }
        CraftResultAdditionalInfoSection { id: additionalInfoSection }
    }
    Spacer {}
    PrimaryButton { id: resultStageSkipButton; key: "$COMMON_CONFIRM" }
}
