import Vexo
import QtQuick.Layouts

// A panel over the live HUD, between the score and the tab bar, which both stay in view.
Item {
    id: frame

    default property alias content: column.data
    property alias titleKey: title.key
    property alias actions: actions.data
    property alias closeButton: closeButton
    property alias closeArea: closeArea
    property Item transitionIn: entrance

    anchors.fill: parent

    Item {
        width: parent.width
        height: parent.height

        Script { type: "SafeAreaContainer" }

        Pressable { id: closeArea; anchors { fill: parent; bottomMargin: panel.anchors.bottomMargin } }
        Pressable {
            id: panel
            anchors { fill: parent; margins: Theme.gap; topMargin: 280; bottomMargin: 208 }

            Rectangle {
                anchors.fill: parent
                radius: Theme.radiusLarge
                color: Theme.background
                border { width: 2; color: Theme.line }
            }
            ColumnLayout {
                id: column
                anchors { fill: parent; margins: Theme.gapLarge; topMargin: Theme.gapSmall }
                spacing: 16

                HStack {
                    Layout.rightMargin: -16
                    z: 2
                    spacing: Theme.gapSmall

                    Heading { id: title; Layout.fillWidth: true }
                    RowLayout { id: actions; Layout.fillWidth: false }
                    CloseButton { id: closeButton }
                }
            }
        }
    }
    Sequence {
        id: entrance
        Step { target: panel; property: "opacity"; from: 0; to: 1; duration: 160 }
        Step { target: panel; property: "scale"; from: 0.97; to: 1; duration: 160 }
    }
}
