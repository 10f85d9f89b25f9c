import Vexo
import QtQuick.Layouts

// A popup that slides up from the bottom edge. It is as tall as what it holds.
Item {
    id: frame

    default property alias content: column.data
    property alias titleKey: title.key
    property alias title: title
    property alias closeButton: closeButton
    property alias closeArea: closeArea
    property alias sheetPanel: panel
    property alias spacing: column.spacing
    // Makes it as tall as the screen allows, for a list.
    property bool tall
    property Item transitionIn: entrance

    anchors.fill: parent

    Pressable {
        id: closeArea
        anchors.fill: parent

        Rectangle { anchors.fill: parent; color: Theme.scrim }
    }
    Pressable {
        id: panel

        property real shown: 1
        // How far a finger has dragged it down; it goes with the sheet once that is out of sight.
        property real dragOffset: 0
        property int dragAxis: Qt.Vertical

        y: parent.height - height * shown + dragOffset
        width: parent.width
        height: Math.min(frame.tall ? Infinity : column.implicitHeight + Theme.gapLarge + Theme.margin, parent.height - 240)
        onShownChanged: if (shown === 0) dragOffset = 0

        Rectangle {
            anchors { fill: parent; bottomMargin: -radius }
            radius: Theme.radiusLarge
            color: Theme.card
        }
        Rectangle { anchors.horizontalCenter: parent.horizontalCenter; y: 18; width: 96; height: 8; radius: 4; color: Theme.line }
        ColumnLayout {
            id: column
            anchors { fill: parent; margins: Theme.margin; topMargin: Theme.gapLarge }
            spacing: Theme.gap

            HStack {
                Layout.rightMargin: -Theme.gap

                Title { id: title; Layout.fillWidth: true }
                CloseButton { id: closeButton }
            }
        }
    }
    Sequence {
        id: entrance
        Step { target: closeArea; property: "opacity"; from: 0; to: 1 }
        Step { target: panel; property: "shown"; from: 0; to: 1 }
    }
}
