import Vexo
import QtQuick.Layouts

// The looks of one row of an assignment list: the player on the left, his coach's card and traits on the right, or
// an empty coach slot. The selected row is taller and shows its buttons.
Item {
    id: row

    property alias rowButton: rowButton
    property alias coachInfoDisplay: coachInfoDisplay
    property alias coachUnassignedContainer: coachUnassignedContainer
    property alias traitButtons: traitButtons
    property alias disabledOverlay: disabledOverlay
    property alias assignAnimationController: assignAnimationController
    property bool showsButtons: false
    // A narrow list leaves out the salary and narrows the coach's side, so that the player's name and markers stay
    // clear of his coach's card.
    property bool showsSalary: true
    property real coachWidth: 360
    property real coachPortraitSize: 84
    // A list on a card of its own is one shade lighter.
    property color cardColor: Theme.card
    property color pressedColor: Theme.raised
    default property alias buttons: buttonRow.data

    implicitHeight: 176

    Item {
        id: card
        anchors { fill: parent; bottomMargin: Theme.gapSmall }

        Rectangle {
            anchors.fill: parent
            radius: Theme.radius
            color: row.showsButtons || rowButton.pressed ? row.pressedColor : row.cardColor
            border { color: Theme.accent; width: row.showsButtons ? Theme.stroke : 0 }
        }
        Pressable { id: rowButton; anchors.fill: parent }
        ColumnLayout {
            anchors { fill: parent; margins: 16 }
            spacing: Theme.gapSmall

            HStack {
                Layout.fillHeight: false
                spacing: Theme.gapSmall

                PlayerSummary { showsSalary: row.showsSalary; Layout.fillWidth: true; Layout.minimumWidth: 0 }
                Item {
                    id: coachInfoDisplay
                    Layout.preferredWidth: row.coachWidth
                    Layout.maximumWidth: row.coachWidth
                    Layout.preferredHeight: 140
                    visible: false

                    Script { type: "CoachInfoDisplay" }

                    HStack {
                        anchors.fill: parent
                        spacing: Theme.gapSmall

                        Picture { id: portrait; Layout.preferredWidth: row.coachPortraitSize; Layout.preferredHeight: row.coachPortraitSize }
                        VStack {
                            Layout.fillWidth: true
                            spacing: 2

                            CoachNameDisplay { id: nameDisplay; Layout.fillWidth: true; size: Theme.fontSmall }
                            HStack {
                                Badge {
                                    implicitWidth: 48
                                    color: Theme.gold
                                    Label { id: grade; anchors.centerIn: parent; color: Theme.ink; weight: Font.Bold; size: Theme.fontSmall }
                                }
                                Caption { id: level; color: Theme.muted; Layout.fillWidth: true }
                            }
                            TraitsDisplay { id: traitButtons; count: 4; traitType: 1; size: 40 }
                        }
                    }
                }
                VStack {
                    id: coachUnassignedContainer
                    Layout.preferredWidth: row.coachWidth
                    spacing: 4

                    Icon { name: "person_add"; color: Theme.muted; Layout.alignment: Qt.AlignHCenter }
                    Caption { key: "$M_TR_COACH_ASSIGN_NO_COACH"; color: Theme.muted; centered: true; Layout.fillWidth: true }
                }
            }
            HStack {
                id: buttonRow
                visible: row.showsButtons
                spacing: Theme.gapSmall
            }
        }
        Rectangle {
            id: disabledOverlay
            anchors.fill: parent
            radius: Theme.radius
            color: Theme.wash(Theme.background, 0.62)
            visible: false
        }
        Rectangle {
            id: assignGlow
            anchors.fill: parent
            radius: Theme.radius
            color: "transparent"
            border { color: Theme.gold; width: Theme.stroke * 2 }
            opacity: 0
        }
    }
    Sequence {
        id: assignAnimationController
        Step { target: assignGlow; property: "opacity"; from: 0; to: 1; duration: 200 }
        Step { target: assignGlow; property: "opacity"; from: 1; to: 0; at: 600; duration: 300 }
    }
}
