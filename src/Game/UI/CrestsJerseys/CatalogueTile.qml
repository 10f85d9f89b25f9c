import Vexo
import QtQuick.Layouts

// The look of a cell in a crest or kit grid.
Pressable {
    id: tile

    property alias image: image
    property alias teamName: teamName
    property alias subtitle: subtitle
    property alias expirationTime: expirationTime
    property bool hasSubtitle

    // Set by code.
    property bool selected
    property bool usable: true
    property bool isNew
    property bool expires
    // Cells of odd and even index take two shades, which a grid of three columns draws as a checkerboard.
    property bool odd

    implicitHeight: hasSubtitle ? 340 : 304

    Surface {
        opacity: 1
        color: tile.selected ? Theme.wash(Theme.accent, 0.12) : tile.odd ? Qt.tint(Theme.card, Theme.wash(Theme.text, 0.035)) : Theme.card
        border { width: tile.selected ? Theme.stroke : 0; color: Theme.accent }

        VStack {
            anchors { fill: parent; margins: 16; topMargin: Theme.gapLarge; bottomMargin: Theme.gap }
            spacing: 2
            opacity: tile.usable ? 1 : Theme.disabledOpacity

            Picture { id: image; Layout.fillWidth: true; Layout.fillHeight: true; Layout.bottomMargin: 18 }
            Label {
                id: teamName
                Layout.fillWidth: true
                centered: true
                size: Theme.fontCaption
                weight: Font.Bold
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 22
            }
            Caption { id: subtitle; Layout.fillWidth: true; centered: true; size: Theme.fontCaption; visible: tile.hasSubtitle }
        }
        Badge {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            anchors.bottomMargin: tile.hasSubtitle ? 102 : 66
            implicitWidth: expirationTime.implicitWidth + 32
            color: Theme.raised
            visible: tile.expires

            Label { id: expirationTime; anchors.centerIn: parent; size: Theme.fontCaption; weight: Font.Bold; color: Theme.gold }
        }
        Badge { x: 14; y: 14; key: "$M_CRESTS_NEW"; color: Theme.gold; visible: tile.isNew && !tile.selected }
        Icon {
            anchors { top: parent.top; right: parent.right; margins: 16 }
            size: 48
            name: tile.selected ? "check_circle" : "lock"
            color: tile.selected ? Theme.accent : Theme.muted
            visible: tile.selected || !tile.usable
        }
    }
}
