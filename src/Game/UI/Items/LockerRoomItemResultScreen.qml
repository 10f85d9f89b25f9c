import Vexo
import QtQuick.Layouts

ScreenFrame {
    id: frame

    readonly property Item closeButton: frame.backButton

    navigatesBack: false
    backdrop: Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.heroBottom }
            GradientStop { position: 0.55; color: Theme.background }
        }
    }

    Script {
        type: "LockerRoomItemResultScreen"
        property Component lockerRoomCard: Item {
            id: element

            width: 300
            height: 340

            Script { type: "LockerRoomCarouselItem" }

            OpeningBurst { anchors.centerIn: parent; width: parent.width * 1.5; height: width; glow: 0.5 }
            Rectangle {
                anchors.fill: parent
                radius: Theme.radiusLarge
                color: Theme.raised
                border { color: Theme.gold; width: Theme.stroke }
            }
            Picture { id: icon; anchors { fill: parent; margins: Theme.gapLarge } }
            CurrencyItemResultCard { id: currencyCard; anchors.fill: parent; valueSize: Theme.fontHeading }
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
            Icon { id: selectionArrow; name: "arrow_drop_up"; color: Theme.gold; anchors { top: parent.bottom; horizontalCenter: parent.horizontalCenter } }
        }
    }

    Item { id: cardPool; visible: false }
    HStack {
        id: topCountContainer

        Label { id: topCount; color: Theme.gold; weight: Font.Bold; size: Theme.fontSmall; Layout.fillWidth: true }
        CurrencyIcon { currency: "Bp"; visible: bpTopText.visible }
        CurrencyValueDisplay { id: bpTopText; size: Theme.fontHeading }
    }
    // Whichever layout shows, one of the greetings plays behind it: a single opening's, or a batch's.
    Item {
        Layout.fillWidth: true
        Layout.preferredHeight: stage.implicitHeight

        ResultEntrance { id: singleAnimation }
        ResultEntrance { id: multiAnimation; several: true }
        VStack {
            id: stage
            anchors { left: parent.left; right: parent.right; top: parent.top }
            spacing: Theme.gap

            VStack {
                id: singleLayout
                Layout.fillWidth: true
                spacing: Theme.gap

                Item {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 480

                    OpeningBurst { anchors.fill: parent; glow: 0.6 }
                    Rectangle {
                        anchors.centerIn: parent
                        width: 320
                        height: 320
                        radius: Theme.radiusLarge
                        color: Theme.raised
                        border { color: Theme.gold; width: Theme.stroke }
                        visible: !currencyItemResultCard.visible

                        Picture { id: image; anchors { fill: parent; margins: Theme.gap } }
                    }
                    CurrencyItemResultCard { id: currencyItemResultCard; anchors.centerIn: parent }
                }
                CurrencyValueDisplay { id: bpBigText; size: Theme.fontDisplay; Layout.alignment: Qt.AlignHCenter }
            }
            // A batch's cards, then the selected one's description, then the list of all, as in the other openings' results.
            VStack {
                id: multipleLayout
                Layout.fillWidth: true
                spacing: Theme.gap

                ResultScreenCarousel { id: carousel; Layout.preferredHeight: 460 }
            }
        }
    }
    Card {
        id: infoRect
        spacing: Theme.gapSmall

        Heading { id: name; Layout.fillWidth: true; centered: true }
        Paragraph { id: desc; Layout.fillWidth: true; centered: true; color: Theme.muted }
    }
    VStack {
        Layout.fillWidth: true
        Layout.fillHeight: true
        spacing: Theme.gap
        visible: multipleLayout.visible

        HStack {
            Caption { key: "$M_ITEM_RESULT_ITEMS"; color: Theme.muted }
            Spacer {}
            Label { id: scrollQuantityText; weight: Font.Bold; color: Theme.gold }
        }
        AdaptiveScroll {
            id: scroll
            Layout.fillWidth: true
            Layout.fillHeight: true
            emptyKey: "$M_MULTI_ITEM_USE_RESULT_LOCKER"
            itemTemplate: Component {
                Item {
                    id: row

                    property bool highlighted

                    implicitHeight: 130

                    Script { type: "LockerRoomScrollItem" }

                    ResultRowFace { highlighted: row.highlighted }
                    Pressable { id: button; anchors.fill: parent }
                    HStack {
                        anchors { fill: parent; margins: 16; bottomMargin: 16 + Theme.gapSmall }

                        Picture { id: icon; Layout.preferredWidth: 88; Layout.preferredHeight: 88 }
                        Label { id: name; Layout.fillWidth: true; weight: Font.DemiBold }
                        // The paid-out BP reads as the name of its row, as an item's does.
                        CurrencyValueDisplay { id: amount; size: Theme.fontBody; weight: Font.DemiBold; Layout.fillWidth: true }
                    }
                }
            }
        }
    }
    // A single item's description stands under its picture, as the other openings' do, and its buttons at the foot.
    Item { Layout.fillHeight: true; visible: !multipleLayout.visible }
    HStack {
        SecondaryButton { id: fantasyTeamButton; key: "$M_CREST_JERSEY_GO_BUTTON"; Layout.fillWidth: true }
        PrimaryButton { id: confirmButton; key: "$M_ITEM_RESULT_CONFIRM"; Layout.fillWidth: true }
    }
}
