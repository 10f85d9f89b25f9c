import Vexo
import QtQuick.Layouts

// The looks of one card of a player list. The list sizes it; the card keeps a gap below. The tap area lies under the
// content, so that the selected row, which takes no taps itself, still shows its buttons at full strength.
Item {
    id: row

    property alias rowButton: rowButton
    property alias inactiveOverlay: inactiveOverlay
    property alias salaryWarning: salaryWarning
    property alias swapAnimation: swapAnimation
    property alias postSwapAnimation: postSwapAnimation
    property bool showsButtons: false
    property bool showsValue: true
    default property alias buttons: buttonGrid.data

    implicitHeight: 184

    Item {
        id: card

        anchors { fill: parent; bottomMargin: Theme.gapSmall }

        Rectangle {
            anchors.fill: parent
            radius: Theme.radius
            color: row.showsButtons ? Theme.raised : rowButton.pressed ? Theme.raised : Theme.card
        }
        Rectangle {
            anchors.fill: parent
            radius: Theme.radius
            color: "transparent"
            border { color: Theme.accent; width: Theme.stroke }
            visible: row.showsButtons

            Script { type: "PlayerSelectedIndicator" }
        }
        Pressable { id: rowButton; anchors.fill: parent }
        ColumnLayout {
            anchors { fill: parent; margins: 20 }
            spacing: Theme.gap

            HStack {
                Layout.fillHeight: false

                PlayerSummary {}
                VStack {
                    Layout.fillWidth: false
                    spacing: 4
                    visible: row.showsValue || salaryWarning.visible

                    PlayerValueDisplay { Layout.alignment: Qt.AlignRight; showAll: true; visible: row.showsValue }
                    // A swap that would break the salary cap is told under the value, in the caption's place.
                    Caption {
                        key: "$M_PLAYERLIST_VALUE_CAPTION"
                        Layout.alignment: Qt.AlignRight
                        visible: row.showsValue && !salaryWarning.visible
                    }
                    Badge {
                        id: salaryWarning

                        Layout.alignment: Qt.AlignRight
                        color: Theme.danger
                        key: "$M_PLAYERLIST_SALARY_OVER"
                        visible: false
                    }
                }
            }
            GridLayout {
                id: buttonGrid

                Layout.fillWidth: true
                visible: row.showsButtons
                columns: 5
                rowSpacing: Theme.gapSmall
                columnSpacing: Theme.gapSmall
            }
            Spacer {}
        }
        Rectangle {
            id: inactiveOverlay

            anchors.fill: parent
            radius: Theme.radius
            color: Theme.wash(Theme.background, 0.62)
            visible: false
        }
        Rectangle {
            id: swapGlow

            anchors.fill: parent
            radius: Theme.radius
            color: "transparent"
            border { color: Theme.accent; width: Theme.stroke * 2 }
            opacity: 0
        }
    }
    Sequence {
        id: swapAnimation
        Step { target: card; property: "scale"; from: 1; to: 0.95; duration: 120 }
        Step { target: card; property: "scale"; from: 0.95; to: 1; at: 120; duration: 160 }
    }
    Sequence {
        id: postSwapAnimation
        Step { target: swapGlow; property: "opacity"; from: 0; to: 1; duration: 150 }
        Step { target: swapGlow; property: "opacity"; from: 1; to: 0; at: 450; duration: 250 }
    }
}
