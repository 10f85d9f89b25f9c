import Vexo
import QtQuick.Layouts

// A craft's outcome: the card's clip, then the result and what may follow.
ScreenFrame {
    id: screen

    titleKey: "$M_PLAYERCRAFT_RESULT_TITLE"
    backdrop: Picture { anchors.fill: parent; source: "brand/halo"; fillMode: Picture.Crop; opacity: 0.6 }

    Script {
        type: "CraftingResultScreen"
        property color successColor: Theme.accent
        property color criticalSuccessColor: Theme.gold
        property color failureColor: Theme.danger
        property color restoreColor: Theme.blue
        property list<Item> layoutGroupsToRebuild: [craftingResultContainer, resultActions]
    }

    // The card's stage gives up room to a long result below it, down to the plate's height, so that the button stays
    // at the foot of the screen.
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredHeight: 700
        Layout.maximumHeight: 700
        Layout.minimumHeight: 560

        CraftingResultAnimationPlayer {
            id: animationPlayer
            anchors.fill: parent

            backdrop: [
                Item {
                    id: backgroundGlowCanvasGroup
                    anchors.fill: parent
                    opacity: 0
                    Behavior on opacity { NumberAnimation { duration: Theme.transition } }

                    Rectangle {
                        id: backgroundGlowImage
                        anchors.centerIn: parent
                        width: 640
                        height: 640
                        radius: 320
                        color: Theme.accent
                        opacity: 0.45
                    }
                },
                // Behind the card, in its shape and a little larger: a plain plate, or one whose gold rim marks a
                // bound card.
                Picture {
                    id: cardBackgroundOverlay
                    anchors.centerIn: parent
                    width: 388
                    height: 540
                    source: "card_plate"
                    color: Theme.card
                    opacity: 0.5
                },
                Item {
                    id: cardBackgroundOverlayWithBoundIcon
                    anchors.centerIn: parent
                    width: 388
                    height: 540
                    visible: false

                    Picture { anchors.fill: parent; source: "card_plate"; color: Theme.card; opacity: 0.5 }
                    Picture { anchors.fill: parent; source: "card_outline"; color: Theme.gold }
                }
            ]
            caption: Label { id: restorationText; color: Theme.blue }

            PlayerCardContainer { id: progressPlayerCard; anchors.fill: parent }
        }
        Rectangle {
            id: boundIcon
            anchors { left: parent.left; top: parent.top; leftMargin: 56; topMargin: 24 }
            width: 72
            height: 72
            radius: 36
            color: Theme.raised
            border { width: 2; color: Theme.gold }
            visible: false

            Icon { id: boundIconInner; anchors.centerIn: parent; name: "link"; size: 44; color: Theme.gold; visible: false }
        }
        VStack {
            anchors { top: parent.top; right: parent.right }
            spacing: Theme.gapSmall

            Badge { id: sameSpIdProtectionTransform; key: "$M_CRAFT_SELECT_PROTECT_ENABLE" }
            Badge { id: protectionAdditionalInfoTransform; key: "$M_PLAYERCRAFT_ITEM_PROTECTION_DESC_ITEM_PROTECTION"; visible: false }
            HStack {
                id: retryAdditionalInfoTransform
                visible: false
                Icon { name: "replay"; size: 32; color: Theme.gold }
                Label { id: retryAmountAdditionalInfoText; weight: Font.Bold }
            }
        }
    }
    SecondaryButton { id: progressStageSkipButton; icon: "fast_forward"; key: "$M_PLAYERCRAFT_RESULT_SKIP"; Layout.alignment: Qt.AlignHCenter }
    VStack {
        id: craftingResultContainer

        property Item transitionIn: entrance

        Layout.fillWidth: true
        spacing: Theme.gap
        visible: false

        Title { id: resultText; Layout.alignment: Qt.AlignHCenter }
        Card { CraftingPlayerInfo { id: resultPlayerInfo } }
        CraftResultAdditionalInfoSection { id: additionalInfoSection }

        Sequence {
            id: entrance
            Step { target: craftingResultContainer; property: "opacity"; from: 0; to: 1 }
        }
    }
    Spacer {}
    HStack {
        id: resultActions
        Layout.fillWidth: true
        PrimaryButton { id: resultStageSkipButton; key: "$COMMON_CONFIRM"; Layout.fillWidth: true }
    }
}
