import Vexo
import QtQuick.Layouts

// A popup in the middle of a dimmed screen. It is as tall as what it holds.
Item {
    id: frame

    default property alias content: column.data
    property alias titleKey: title.key
    property alias title: title
    property alias closeButton: closeButton
    property alias closeArea: closeArea
    property alias spacing: column.spacing
    property bool hasClose: true
    // Makes it as tall as the screen allows, for a list.
    property bool tall
    // Raises it by so much, as far as the screen allows: for a popup whose buttons would lie under a toast.
    property real lift
    property Item transitionIn: entrance

    anchors.fill: parent

    Pressable {
        id: closeArea
        anchors.fill: parent

        Rectangle { anchors.fill: parent; color: Theme.scrim }
    }
    Pressable {
        id: panel
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -Math.min(frame.lift, Math.max(0, (parent.height - height) / 2 - Theme.margin))
        width: 952
        height: Math.min(frame.tall ? Infinity : column.implicitHeight + 2 * Theme.margin, parent.height - 240)

        Rectangle {
            anchors.fill: parent
            radius: Theme.radiusLarge
            color: Theme.card
            border { width: 2; color: Theme.line }
        }
        ColumnLayout {
            id: column
            anchors { fill: parent; margins: Theme.margin }
            spacing: Theme.gapLarge

            Title {
                id: title
                Layout.fillWidth: true
                Layout.rightMargin: closeButton.visible ? 80 : 0
                wrapMode: Text.Wrap
                visible: text !== ""
            }
        }
        CloseButton {
            id: closeButton
            anchors { top: parent.top; right: parent.right; margins: Theme.gap }
            visible: frame.hasClose
        }
    }
    Sequence {
        id: entrance
        Step { target: closeArea; property: "opacity"; from: 0; to: 1; duration: 160 }
        Step { target: panel; property: "opacity"; from: 0; to: 1; duration: 160 }
        Step { target: panel; property: "scale"; from: 0.92; to: 1; duration: 160 }
    }
}
