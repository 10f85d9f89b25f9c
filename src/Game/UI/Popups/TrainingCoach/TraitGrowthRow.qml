import Vexo
import QtQuick.Layouts

// One trait of a growth plan: its icon and name, the level asked for, and the buttons that move it.
Item {
    id: row

    // Set by code: the level asked for lies above the present one; a row without a trait takes no room.
    property bool raised
    property bool empty

    implicitHeight: 216
    Layout.preferredHeight: implicitHeight
    visible: !empty

    Script { type: "TraitGrowthDisplay" }

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.raised
        border { color: row.raised ? Theme.gold : Theme.line; width: Theme.stroke }
    }
    HStack {
        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
        spacing: Theme.gap

        // The row has room for the longest names and kinds on one line.
        TraitButton { id: traitButton; size: 84; showsNames: true; hideTraitLevel: true; Layout.preferredWidth: 3 * size }
        Spacer {}
        HStack {
            id: buttonsParent
            Layout.fillWidth: false
            spacing: Theme.gap

            StepButton { id: downButton; icon: "remove"; color: Theme.card }
            Label {
                id: desiredLevelText
                size: Theme.fontHeading
                weight: Font.Bold
                color: row.raised ? Theme.gold : Theme.text
                centered: true
                Layout.preferredWidth: 80
            }
            StepButton { id: upButton; icon: "add"; color: Theme.card }
        }
    }
}
