import Vexo
import QtQuick.Layouts

// An amount of a currency on a card of its own.
Rectangle {
    property int valueSize: Theme.fontTitle
    readonly property alias valueDisplay: currencyDisplay

    implicitWidth: 320
    implicitHeight: 360
    radius: Theme.radiusLarge
    color: Theme.raised
    border { color: Theme.gold; width: Theme.stroke }

    Script { type: "CurrencyItemResultCard" }

    ColumnLayout {
        anchors { fill: parent; margins: Theme.gap }
        spacing: Theme.gapSmall

        Picture { id: currencyImage; Layout.fillWidth: true; Layout.fillHeight: true; fillMode: Picture.Fit }
        // A long amount shrinks to the card's width.
        HStack {
            Layout.alignment: Qt.AlignHCenter
            Layout.fillWidth: false
            Layout.maximumWidth: parent.width
            spacing: Theme.gapSmall

            CurrencyIcon { id: currencyIcon }
            CurrencyValueDisplay {
                id: currencyDisplay
                Layout.fillWidth: true
                Layout.maximumWidth: implicitWidth
                size: parent.parent.parent.valueSize
            }
        }
    }
}
