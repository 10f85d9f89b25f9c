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
        type: "PackageResultScreen"
        property Component rewardCard: Item {
            id: element

            width: 300
            height: 340

            Script { type: "PackageRewardCarouselItem" }

            OpeningBurst { anchors.centerIn: parent; width: parent.width * 1.5; height: width; glow: 0.5 }
            Rectangle {
                anchors.fill: parent
                radius: Theme.radiusLarge
                color: Theme.raised
                border { color: Theme.gold; width: Theme.stroke }
            }
            Picture { id: icon; anchors { fill: parent; margins: Theme.gapLarge } }
            VStack {
                id: currencyCard
                anchors.centerIn: parent
                Layout.fillWidth: false

                CurrencyIcon { id: currencyIcon; Layout.alignment: Qt.AlignHCenter; Layout.preferredWidth: 120; Layout.preferredHeight: 120 }
                CurrencyValueDisplay { id: currencyAmount; size: Theme.fontTitle; Layout.alignment: Qt.AlignHCenter }
            }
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
    Item {
        Layout.fillWidth: true
        Layout.preferredHeight: 460

        // Behind what came: one greets a single opening's, the other a batch's.
        ResultEntrance { id: singleAnimation }
        ResultEntrance { id: multiAnimation; several: true }
        ResultScreenCarousel { id: carousel; anchors.fill: parent; revealsSelectedLast: true }
    }
    Card {
        spacing: Theme.gapSmall

        Heading { id: itemName; Layout.fillWidth: true; centered: true }
        Paragraph { id: itemDescription; Layout.fillWidth: true; centered: true; color: Theme.muted }
        Caption { id: derivedFromText; Layout.fillWidth: true; centered: true; color: Theme.muted }
    }
    HStack {
        Caption { id: quantityTitle; key: "$M_ITEM_RESULT_ITEMS"; color: Theme.muted }
        Label { id: quantityText; weight: Font.Bold }
        Spacer {}
        Label { id: scrollQuantityText; weight: Font.Bold; color: Theme.gold }
    }
    AdaptiveScroll {
        id: scroll
        Layout.fillWidth: true
        Layout.fillHeight: true
        emptyKey: "$M_RANDOMBOX_REWARDS"
        itemTemplate: Component {
            Item {
                id: row

                property bool highlighted

                implicitHeight: 130

                Script { type: "PackageRewardScrollItem" }

                ResultRowFace { highlighted: row.highlighted }
                Pressable { id: button; anchors.fill: parent }
                HStack {
                    anchors { fill: parent; margins: 16; bottomMargin: 16 + Theme.gapSmall }

                    Picture { id: icon; Layout.preferredWidth: 88; Layout.preferredHeight: 88 }
                    Label { id: name; Layout.fillWidth: true; weight: Font.DemiBold }
                    Label { id: quantity; color: Theme.gold; weight: Font.Bold }
                }
            }
        }
    }
    PrimaryButton { id: confirmButton; key: "$M_ITEM_RESULT_CONFIRM" }
}
