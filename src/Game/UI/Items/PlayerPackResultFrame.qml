import Vexo
import QtQuick.Layouts

// What the result screens of player packs and team packages show: the cards in the carousel and the list, what the
// selected one is worth, and how many there are. Add the `Script` of yours.
ScreenFrame {
    id: frame

    readonly property Item closeButton: frame.backButton
    property alias cardPool: cardPool
    property alias cardCounter: cardCounter
    property alias carousel: carousel
    property alias playerValueText: playerValueText
    property alias priceCurrencyDisplay: priceCurrencyDisplay
    property alias quantityTitle: quantityTitle
    property alias quantityText: quantityText
    property alias derivedFromText: derivedFromText
    property alias scroll: scroll
    property alias confirmButton: confirmButton
    property alias tradeButton: tradeButton
    property alias singleOpenAnimation: singleOpenAnimation
    property alias multiOpenAnimation: multiOpenAnimation
    // What the value display stands for: the selected card's price in BP, or a number of cards.
    property string valueKey: "$M_ITEM_RESULT_VALUE"
    property bool valueInBp: true

    navigatesBack: false
    backdrop: Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.heroBottom }
            GradientStop { position: 0.55; color: Theme.background }
        }
    }

    property Component playerCard: Item {
        id: element

        width: 400
        height: 557

        Script { type: "PlayerPackCarouselItem" }

        OpeningBurst { id: glow; anchors.centerIn: parent; width: parent.width * 1.5; height: width; glow: 0 }
        PlayerCardContainer { id: playerCard; anchors.fill: parent }
        Item { id: gestureComponent; anchors.fill: parent }
        Rectangle {
            id: duplicatesTextParent
            anchors { right: parent.right; top: parent.top; margins: Theme.gapSmall }
            width: duplicatesText.implicitWidth + 2 * Theme.gapSmall
            height: 56
            radius: height / 2
            color: Theme.gold

            Label { id: duplicatesText; anchors.centerIn: parent; color: Theme.ink; weight: Font.Bold }
        }
        Icon {
            id: selectionArrow
            name: "arrow_drop_up"
            color: Theme.gold
            anchors { top: parent.bottom; horizontalCenter: parent.horizontalCenter }
        }
        Item {
            id: animationController
            visible: false

            Script {
                type: "PreOpenAnimationController"
                property var itemTypeToAnimationMapping: ({ "2": "Card", "25": "Card" })
                property var clips: ({ "Card_Single": drop, "Card_Multi": drop, "Card_Checked": drop })
            }
        }
        Sequence {
            id: drop
            Step { target: element; property: "opacity"; from: 0; to: 1; duration: 160 }
            Step { target: playerCard; property: "scale"; from: 1.5; to: 1; duration: 380; easing: Easing.OutBack }
            Step { target: glow; property: "glow"; from: 1; to: 0; at: 120; duration: 600 }
            Step { target: glow; property: "spin"; from: 0; to: 60; duration: 900 }
        }
    }

    Item { id: cardPool; visible: false }
    VStack {
        spacing: Theme.gapSmall
        Layout.fillWidth: true

        Label { id: cardCounter; Layout.alignment: Qt.AlignHCenter; color: Theme.gold; weight: Font.Bold; size: Theme.fontSmall }
        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 680

            // Behind the cards: one of them greets the cards of a player pack.
            ResultEntrance { id: singleOpenAnimation }
            ResultEntrance { id: multiOpenAnimation; several: true }
            // Two cards stand side by side: turning, the other one would show on either side of the selected one.
            ResultScreenCarousel { id: carousel; anchors.fill: parent; carouselMovementThreshold: 2; revealsSelectedLast: true }
        }
    }
    Card {
        HStack {
            VStack {
                spacing: 4

                Caption { id: playerValueText; key: frame.valueKey; color: Theme.muted }
                HStack {
                    spacing: Theme.gapSmall
                    Layout.fillWidth: false

                    CurrencyIcon { currency: "Bp"; visible: frame.valueInBp }
                    CurrencyValueDisplay { id: priceCurrencyDisplay; size: Theme.fontHeading }
                }
            }
            Spacer {}
            VStack {
                spacing: 4
                Layout.fillWidth: false

                Caption { id: quantityTitle; key: "$M_ITEM_RESULT_CARDS"; color: Theme.muted; Layout.alignment: Qt.AlignRight }
                Label { id: quantityText; weight: Font.Bold; Layout.alignment: Qt.AlignRight }
            }
        }
        Caption { id: derivedFromText; Layout.fillWidth: true; color: Theme.muted }
    }
    AdaptiveScroll {
        id: scroll
        Layout.fillWidth: true
        Layout.fillHeight: true
        emptyKey: "$M_ITEM_RESULT_CARDS"
        itemTemplate: Component { PlayerPackRow {} }
    }
    HStack {
        Layout.fillWidth: true

        // Shown while the trade is open: the cards that came can go straight to a scouter.
        SecondaryButton { id: tradeButton; icon: "autorenew"; key: "$M_TRADE_MENU_NAME"; visible: false }
        PrimaryButton { id: confirmButton; key: "$M_ITEM_RESULT_CONFIRM" }
    }
}
