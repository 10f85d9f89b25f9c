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
        type: "RandomCurrencyPackResultScreen"
        property Item partPriceIcon: partPrice.icon
        property Item totalPriceIcon: totalPrice.icon
        property Component currencyElement: Item {
            width: 300
            height: 340

            Script { type: "RandomCurrencyPackCarouselItem" }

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
    // The packs opened, by kind, with their counts.
    Label { id: topCount; Layout.fillWidth: true; centered: true; wrapMode: Text.Wrap; weight: Font.DemiBold }
    Item {
        Layout.fillWidth: true
        Layout.preferredHeight: 460

        // Behind the amounts: one greets a single opening's, the other a batch's.
        ResultEntrance { id: singleAnimation }
        ResultEntrance { id: multiAnimation; several: true }
        ResultScreenCarousel { id: carousel; anchors.fill: parent }
    }
    Card {
        HStack {
            VStack {
                spacing: 4

                Caption { id: partName; color: Theme.muted; Layout.fillWidth: true }
                CurrencyDisplay { id: partPrice; size: Theme.fontHeading }
            }
            Spacer {}
            VStack {
                spacing: 4
                Layout.fillWidth: false

                Caption { key: "$M_ITEM_RESULT_TOTAL"; color: Theme.muted; Layout.alignment: Qt.AlignRight }
                CurrencyDisplay { id: totalPrice; size: Theme.fontHeading; color: Theme.gold; Layout.alignment: Qt.AlignRight }
            }
        }
    }
    Label { id: listCount; Layout.alignment: Qt.AlignRight; color: Theme.gold; weight: Font.Bold; size: Theme.fontSmall }
    AdaptiveScroll {
        id: scroll
        Layout.fillWidth: true
        Layout.fillHeight: true
        emptyKey: "$M_RANDOMBOX_REWARDS"
        itemTemplate: Component {
            Item {
                id: row

                property bool highlighted

                implicitHeight: 120

                Script { type: "CurrencyScrollItem" }

                ResultRowFace { highlighted: row.highlighted }
                Pressable { id: button; anchors.fill: parent }
                HStack {
                    anchors { fill: parent; margins: 16; bottomMargin: 16 + Theme.gapSmall }

                    Picture { id: currencyImage; Layout.preferredWidth: 80; Layout.preferredHeight: 80 }
                    CurrencyValueDisplay { id: currencyAmount; Layout.fillWidth: true; size: Theme.fontButton }
                    Label { id: occurrences; color: Theme.gold; weight: Font.Bold }
                }
            }
        }
    }
    PrimaryButton { id: confirmButton; key: "$M_ITEM_RESULT_CONFIRM" }
}
