import Vexo
import QtQuick.Layouts

// A figure under its name, on a hero card.
Rectangle {
    id: tile

    property alias key: title.key
    property alias label: value
    property color fontColor: Theme.text
    property alias keyColor: title.color
    // A sum of money shows the icon of its currency before it, as every balance does.
    property bool showsCurrency

    implicitWidth: Math.max(title.implicitWidth, value.implicitWidth + (showsCurrency ? 48 + Theme.gapSmall : 0)) + 2 * Theme.gap
    implicitHeight: 132
    radius: Theme.radiusSmall
    color: Theme.wash(fontColor.hslLightness > 0.5 ? Theme.background : Theme.text, 0.4)

    ColumnLayout {
        anchors { left: parent.left; right: parent.right; margins: Theme.gapSmall; verticalCenter: parent.verticalCenter }
        spacing: 2

        Label {
            id: title
            Layout.fillWidth: true
            centered: true
            size: Theme.fontCaption
            weight: Font.DemiBold
            color: Theme.wash(tile.fontColor, 0.7)
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gapSmall

            Item { Layout.fillWidth: tile.showsCurrency }
            CurrencyIcon { size: 48; visible: tile.showsCurrency }
            Heading {
                id: value

                // A count against its limit stands in the figure's own colour: the tile cannot tell whether it is over.
                property color countColor: tile.fontColor

                Layout.fillWidth: !tile.showsCurrency
                centered: true
                color: tile.fontColor
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Theme.fontCaption
            }
            Item { Layout.fillWidth: tile.showsCurrency }
        }
    }
}
