import Vexo
import QtQuick.Layouts

// A candidate of a recruitment team: portrait, name, grade, level and traits, and the button that hires him for his
// grade's coaching points.
Rectangle {
    id: card

    implicitWidth: 300
    implicitHeight: 520
    radius: Theme.radiusLarge
    color: Theme.raised
    border { color: Theme.line; width: Theme.stroke }

    Script {
        type: "TrainerCandidateDisplay"
        property Item hireCost: hireButton.label
    }

    ColumnLayout {
        anchors { fill: parent; margins: Theme.gapSmall }
        spacing: Theme.gapSmall

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 180

            Picture { id: portrait; anchors.centerIn: parent; width: parent.height; height: width }
            Badge {
                anchors { right: parent.right; top: parent.top }
                implicitWidth: 56
                color: Theme.gold
                textColor: Theme.ink

                Label { id: grade; anchors.centerIn: parent; color: Theme.ink; weight: Font.Bold }
            }
        }
        CoachNameDisplay { id: nameDisplay; Layout.fillWidth: true; size: Theme.fontSmall }
        Caption { id: level; color: Theme.muted; Layout.fillWidth: true }
        TraitsDisplay { id: traits; count: 4; traitType: 1; size: 56; Layout.fillWidth: true }
        Item { Layout.fillHeight: true }
        SecondaryButton {
            id: hireButton
            Layout.fillWidth: true
            compact: true
            // The card is raised already: a step lighter keeps the button apart from it.
            color: Theme.line
            icon: "person_add"
        }
    }
}
