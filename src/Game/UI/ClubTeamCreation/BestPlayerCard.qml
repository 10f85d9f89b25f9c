import Vexo
import QtQuick.Layouts

Rectangle {
    id: card

    // Set by code.
    property bool filled
    property color tint: Theme.muted

    Layout.fillWidth: true
    implicitHeight: 400
    radius: Theme.radius
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.card }
        GradientStop { position: 0.8; color: Qt.tint(Theme.card, Theme.wash(card.tint, card.filled ? 0.22 : 0)) }
    }

    Script { type: "BestPlayerCard" }

    Icon { anchors.centerIn: parent; name: "person"; size: 168; color: Theme.line; visible: !card.filled }
    Item {
        id: face
        anchors.fill: parent
        visible: card.filled

        Picture { id: playerImage; anchors { right: parent.right; bottom: band.top } width: 264; height: 264 }
        Label { id: ovr; x: Theme.gap; y: Theme.gapSmall; size: 64; weight: Font.ExtraBold; color: Theme.gold }
        PositionTag { id: position; x: Theme.gap; anchors.top: ovr.bottom; size: 40; tint: card.tint }
        Caption { id: jerseyNumber; anchors { top: parent.top; right: parent.right; margins: Theme.gap } weight: Font.Bold }
        Rectangle {
            id: band
            anchors.bottom: parent.bottom
            width: parent.width
            height: 88
            radius: card.radius
            color: Theme.raised

            Rectangle { width: parent.width; height: parent.radius; color: parent.color }
            Label {
                id: playerName
                anchors { fill: parent; leftMargin: Theme.gapSmall; rightMargin: Theme.gapSmall }
                centered: true
                size: Theme.fontSmall
                weight: Font.Bold
            }
        }
    }
}
