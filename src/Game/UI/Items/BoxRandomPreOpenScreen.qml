import Vexo
import QtQuick.Layouts

ScreenFrame {
    id: frame

    readonly property Item closeButton: frame.backButton
    readonly property Item multiItemButtonText: mainButton.label
    // Set by code: a locked box whose requirement is met.
    property bool unlocked

    navigatesBack: false
    backdrop: Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.heroBottom }
            GradientStop { position: 0.6; color: Theme.background }
        }
    }

    Script {
        type: "BoxRandomPreOpenScreen"
        property int onClickAnimationLength: 1100
        property int onEnableLockedAnimationLength: 1200
    }

    Item {
        Layout.fillWidth: true
        Layout.preferredHeight: 420

        OpeningBurst { id: burst; anchors.fill: parent }
        Rectangle {
            id: itemCard
            anchors.centerIn: parent
            width: 260
            height: 260
            radius: Theme.radiusLarge
            color: Theme.raised
            border { color: Theme.gold; width: Theme.stroke }

            Picture { id: itemIcon; anchors { fill: parent; margins: Theme.gap } }
            Rectangle {
                id: lockBadge
                anchors { right: parent.right; bottom: parent.bottom; margins: -Theme.gapSmall }
                width: 104
                height: 104
                radius: 52
                color: frame.unlocked ? Theme.accent : Theme.raised
                border { color: Theme.gold; width: Theme.stroke }
                opacity: 0

                Icon { anchors.centerIn: parent; name: frame.unlocked ? "lock_open" : "lock"; size: 60; color: frame.unlocked ? Theme.ink : Theme.gold }
            }
        }
        OpeningFlash { id: flash }
    }
    Card {
        spacing: Theme.gapSmall

        Heading { id: itemName; Layout.fillWidth: true; centered: true }
        HStack {
            Layout.alignment: Qt.AlignHCenter

            Caption { key: "$M_ITEM_POSSESSION"; color: Theme.muted }
            Label { id: possessionCount; weight: Font.DemiBold; color: Theme.gold }
        }
        Caption { id: expirationDate; Layout.fillWidth: true; centered: true; color: Theme.muted }
        HStack {
            id: unlockConditionPanel
            Layout.alignment: Qt.AlignHCenter

            Icon { name: "lock"; size: Theme.fontHeading; color: Theme.gold }
            Picture { id: requiredIcon; Layout.preferredWidth: 64; Layout.preferredHeight: 64 }
            Label { id: requiredItemName; weight: Font.DemiBold }
            Label {
                id: hasCountText
                property bool locked
                weight: Font.Bold
                color: locked ? Theme.danger : Theme.accent
            }
            Label { text: "/"; color: Theme.muted }
            Label { id: requiredCountText; color: Theme.muted }
        }
    }
    Overline { id: rewardsTitle; key: "$M_RANDOMBOX_REWARDS"; color: Theme.muted }
    AdaptiveScroll {
        id: scroll
        Layout.fillWidth: true
        Layout.fillHeight: true
        emptyKey: "$M_RANDOMBOX_REWARDS"
        itemTemplate: Component {
            Item {
                id: reward

                // Set by code.
                property bool selected

                implicitHeight: 120

                Script { type: "PackageContentsScrollItem" }

                Rectangle {
                    anchors { fill: parent; bottomMargin: Theme.gapSmall }
                    radius: Theme.radius
                    color: reward.selected ? Theme.raised : Theme.card
                    border { color: Theme.gold; width: reward.selected ? Theme.stroke : 0 }
                }
                Pressable { id: button; anchors { fill: parent; bottomMargin: Theme.gapSmall } }
                HStack {
                    anchors { fill: parent; margins: 16; bottomMargin: 16 + Theme.gapSmall }

                    Picture { id: icon; Layout.preferredWidth: 80; Layout.preferredHeight: 80 }
                    Label { id: name; Layout.fillWidth: true; weight: Font.DemiBold }
                    CurrencyValueDisplay { id: amount; color: Theme.gold }
                }
            }
        }
    }
    Item {
        id: buttonsCanvasGroup
        Layout.fillWidth: true
        implicitHeight: Theme.buttonHeight

        HStack {
            id: openButtonsParent
            anchors.fill: parent

            SecondaryButton { id: whiteButton; key: "$ITEM_OPEN_ONE" }
            PrimaryButton { id: mainButton }
        }
        Card {
            id: unusableBar
            anchors.fill: parent

            Label { id: unusableBarText; Layout.fillWidth: true; centered: true; color: Theme.muted }
        }
        SecondaryButton { id: skipAnimationButton; anchors.fill: parent; key: "$M_ITEM_SKIP" }
    }

    Sequence {
        id: onClickAnimation
        Step { target: burst; property: "glow"; from: 0.35; to: 1; duration: 400 }
        Step { target: burst; property: "spin"; from: 0; to: 90; duration: 1100; easing: Easing.InOutCubic }
        Step { target: itemCard; property: "rotation"; from: 0; to: -8; at: 100; duration: 100 }
        Step { target: itemCard; property: "rotation"; from: -8; to: 8; at: 200; duration: 140 }
        Step { target: itemCard; property: "rotation"; from: 8; to: 0; at: 340; duration: 120 }
        Step { target: itemCard; property: "scale"; from: 1; to: 1.3; at: 500; duration: 350; easing: Easing.OutBack }
        Step { target: flash; property: "opacity"; from: 0; to: 0.85; at: 800; duration: 150 }
        Step { target: flash; property: "opacity"; from: 0.85; to: 0; at: 950; duration: 150 }
    }
    Sequence {
        id: onClickMultipleAnimation
        Step { target: burst; property: "glow"; from: 0.35; to: 1; duration: 300 }
        Step { target: burst; property: "spin"; from: 0; to: 180; duration: 1100; easing: Easing.InOutCubic }
        Step { target: itemCard; property: "scale"; from: 1; to: 0.85; duration: 150 }
        Step { target: itemCard; property: "scale"; from: 0.85; to: 1.25; at: 150; duration: 250; easing: Easing.OutBack }
        Step { target: itemCard; property: "scale"; from: 1.25; to: 0.85; at: 400; duration: 150 }
        Step { target: itemCard; property: "scale"; from: 0.85; to: 1.35; at: 550; duration: 300; easing: Easing.OutBack }
        Step { target: flash; property: "opacity"; from: 0; to: 0.85; at: 800; duration: 150 }
        Step { target: flash; property: "opacity"; from: 0.85; to: 0; at: 950; duration: 150 }
    }
    Sequence {
        id: onEnableAnimation
        Step { target: itemCard; property: "scale"; from: 0.7; to: 1; duration: 350; easing: Easing.OutBack }
        Step { target: burst; property: "glow"; from: 0; to: 0.35; duration: 500 }
    }
    Sequence {
        id: onEnableLockedAnimation
        Step { target: itemCard; property: "scale"; from: 0.7; to: 1; duration: 350; easing: Easing.OutBack }
        Step { target: lockBadge; property: "opacity"; from: 0; to: 1; at: 250; duration: 200 }
        Step { target: lockBadge; property: "scale"; from: 1.6; to: 1; at: 250; duration: 300; easing: Easing.OutBack }
        Step { target: itemCard; property: "rotation"; from: 0; to: -5; at: 700; duration: 90 }
        Step { target: itemCard; property: "rotation"; from: -5; to: 5; at: 790; duration: 120 }
        Step { target: itemCard; property: "rotation"; from: 5; to: 0; at: 910; duration: 90 }
    }
    Sequence {
        id: onUnlockAnimation
        Step { target: lockBadge; property: "scale"; from: 1; to: 1.35; duration: 160; easing: Easing.OutCubic }
        Step { target: lockBadge; property: "scale"; from: 1.35; to: 1; at: 160; duration: 200; easing: Easing.OutBack }
        Step { target: burst; property: "glow"; from: 0.35; to: 0.7; duration: 300 }
        Step { target: burst; property: "glow"; from: 0.7; to: 0.35; at: 300; duration: 400 }
    }
    Sequence {
        id: onClickLockedAnimation
        Step { target: lockBadge; property: "opacity"; from: 1; to: 0; duration: 250 }
        Step { target: lockBadge; property: "scale"; from: 1; to: 0.4; duration: 250 }
    }
}
