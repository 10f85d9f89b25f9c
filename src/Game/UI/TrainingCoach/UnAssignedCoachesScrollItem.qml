import Vexo
import QtQuick.Layouts

// A coach to choose from, as a card row one shade above its popup; a coach who cannot be chosen lies under a white
// wash.
Item {
    id: row

    property real disabledAlpha: 0.7

    implicitWidth: 900
    implicitHeight: 220

    Script { type: "UnAssignedCoachesScrollItem" }

    Item {
        id: agentCardBackground
        anchors { fill: parent; bottomMargin: Theme.gapSmall }

        Rectangle {
            id: normalCardBackground
            anchors.fill: parent
            radius: Theme.radius
            color: rowButton.pressed ? Theme.line : Theme.raised
        }
        Rectangle {
            id: specialCardBackground
            anchors.fill: parent
            radius: Theme.radius
            visible: false
            border { color: Theme.gold; width: Theme.stroke }
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.wash(Theme.gold, 0.3) }
                GradientStop { position: 0.7; color: Theme.raised }
            }
        }
    }
    Pressable { id: rowButton; anchors.fill: parent }
    HStack {
        anchors { fill: parent; margins: 16; bottomMargin: 16 + Theme.gapSmall }
        spacing: Theme.gap

        Picture { id: portrait; Layout.preferredWidth: 150; Layout.preferredHeight: 150 }
        VStack {
            Layout.fillWidth: true
            spacing: Theme.gapSmall

            CoachNameDisplay { id: nameDisplay; Layout.fillWidth: true }
            HStack {
                spacing: Theme.gapSmall

                Badge {
                    implicitWidth: 48
                    color: Theme.gold
                    Label { id: grade; anchors.centerIn: parent; color: Theme.ink; weight: Font.Bold; size: Theme.fontSmall }
                }
                Caption { id: level; color: Theme.muted; Layout.fillWidth: true }
            }
            TraitsDisplay { id: traits; count: 4; traitType: 1; size: 56 }
        }
    }
    Rectangle {
        id: whiteOverlay
        anchors { fill: parent; bottomMargin: Theme.gapSmall }
        radius: Theme.radius
        visible: false
    }
}
