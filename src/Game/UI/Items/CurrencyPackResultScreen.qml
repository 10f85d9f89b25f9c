import Vexo
import QtQuick.Layouts

ScreenFrame {
    id: frame

    readonly property Item closeButton: frame.backButton

    navigatesBack: false
    transitionIn: cardEntrance
    backdrop: Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.heroBottom }
            GradientStop { position: 0.6; color: Theme.background }
        }
    }

    Script {
        type: "CurrencyPackResultScreen"
        property Item currencyValueIcon: currencyValue.icon
    }

    Item {
        Layout.fillWidth: true
        Layout.preferredHeight: 620

        OpeningBurst { id: burst; anchors.fill: parent; glow: 0.8 }
        // One greets the amount: a single pack's, a single coaching-point pack's in its own colour, or a batch's.
        ResultEntrance { id: singleAnimation }
        ResultEntrance { id: singleCoachingPointsAnimation; tint: Theme.accent }
        ResultEntrance { id: multiAnimation; several: true }
        CurrencyItemResultCard { id: resultCard; anchors.centerIn: parent; width: 400; height: 440; valueSize: Theme.fontDisplay }
        // The coaching points of a single pack are told in the accent, on the card and in the total alike.
        Item {
            id: numbersColorSwapper
            Script {
                type: "ColorSwapper"
                property var entries: [
                    { graphic: resultCard.valueDisplay, defaultColor: Theme.text, specialColor: Theme.accent },
                    { graphic: currencyValue.label, defaultColor: Theme.gold, specialColor: Theme.accent }
                ]
            }
        }
    }
    Card {
        spacing: Theme.gapSmall

        // The count of packs of one kind follows its name on the same line, as each of several kinds has its own.
        HStack {
            Layout.alignment: Qt.AlignHCenter
            Layout.fillWidth: false
            Layout.maximumWidth: parent.width
            spacing: Theme.gapSmall

            Heading {
                id: itemName
                Layout.fillWidth: true
                Layout.maximumWidth: implicitWidth
                centered: true
                wrapMode: Text.Wrap
            }
            HStack {
                id: countContainer
                Layout.fillWidth: false

                Heading { id: count; color: Theme.gold }
            }
        }
        Paragraph { id: message; Layout.fillWidth: true; centered: true; color: Theme.muted }
        Divider {}
        HStack {
            Caption { key: "$M_ITEM_RESULT_TOTAL"; color: Theme.muted; Layout.fillWidth: true }
            CurrencyDisplay { id: currencyValue; size: Theme.fontHeading }
        }
    }
    Spacer {}
    PrimaryButton { id: confirmButton; key: "$M_ITEM_RESULT_CONFIRM" }

    Sequence {
        id: cardEntrance
        Step { target: resultCard; property: "scale"; from: 0.4; to: 1; duration: 450; easing: Easing.OutBack }
        Step { target: burst; property: "spin"; from: 0; to: 60; duration: 1200 }
    }
}
