import Vexo
import QtQuick.Layouts

// A draw button: how many draws, and their price, on the event's colour.
Pressable {
    id: button

    // Set by code.
    property bool enabled: true

    Script { type: "RollButton"; property Item button: button }

    implicitHeight: Theme.buttonHeight + 40
    opacity: enabled ? 1 : Theme.disabledOpacity

    Rectangle {
        id: buttonBackground
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.accent
    }
    VStack {
        anchors.centerIn: parent
        spacing: 4

        Label {
            id: rollCountText
            Layout.alignment: Qt.AlignHCenter
            size: Theme.fontBody
            weight: Font.Bold
        }
        HStack {
            id: rollCostCurrencyContainer
            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.gapSmall

            CurrencyIcon { id: currencyIcon; currency: ""; size: 40 }
            CurrencyValueDisplay { id: currencyValueDisplay; size: Theme.fontSmall }
        }
        HStack {
            id: rollCostItemContainer
            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.gapSmall

            Picture { id: rollCostItemCdnImage; Layout.preferredWidth: 40; Layout.preferredHeight: 40 }
            Label { id: rollCostItemText; size: Theme.fontSmall; weight: Font.Bold }
        }
    }
}
