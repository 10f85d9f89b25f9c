import Vexo

// The looks of one card of a player list. The list sizes it; the card inside keeps a gap below.
Item {
    id: row

    property alias rowButton: rowButton
    property alias inactiveOverlay: inactiveOverlay
    property alias salaryWarning: salaryWarning
    property alias swapAnimation: swapAnimation
    property alias postSwapAnimation: postSwapAnimation
    property bool showsButtons: false
    default property alias buttons: buttonRow.data

    implicitHeight: 176

    CardButton {
        id: rowButton

        anchors { fill: parent; bottomMargin: Theme.gapSmall }
        padding: Theme.gap
        selected: row.showsButtons
        color: row.showsButtons ? Theme.raised : Theme.card

        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            spacing: Theme.gap

            HStack {
                PlayerSummary {}
                VStack {
                    Layout.fillWidth: false
                    spacing: 4

                    PlayerValueDisplay { Layout.alignment: Qt.AlignRight }
                    Caption { key: "$M_PLAYERLIST_VALUE_CAPTION"; Layout.alignment: Qt.AlignRight }
                }
            }
            RowLayout {
                id: buttonRow

                Layout.fillWidth: true
                visible: row.showsButtons
                spacing: Theme.gapSmall
            }
        }
    }
    Rectangle {
        id: inactiveOverlay

        anchors.fill: rowButton
        radius: Theme.radius
        color: Theme.wash(Theme.background, 0.62)
        visible: false
    }
    Rectangle {
        id: swapGlow

        anchors.fill: rowButton
        radius: Theme.radius
        color: "transparent"
        border { color: Theme.accent; width: Theme.stroke * 2 }
        opacity: 0
    }
    Badge {
        id: salaryWarning

        anchors { right: rowButton.right; top: rowButton.top; margins: Theme.gapSmall }
        color: Theme.danger
        key: "$M_PLAYERLIST_SALARY_OVER"
        visible: false
    }
    Sequence {
        id: swapAnimation
        Step { target: rowButton; property: "scale"; from: 1; to: 0.95; duration: 120 }
        Step { target: rowButton; property: "scale"; from: 0.95; to: 1; at: 120; duration: 160 }
    }
    Sequence {
        id: postSwapAnimation
        Step { target: swapGlow; property: "opacity"; from: 0; to: 1; duration: 150 }
        Step { target: swapGlow; property: "opacity"; from: 1; to: 0; at: 450; duration: 250 }
    }
}
