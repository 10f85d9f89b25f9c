import Vexo
import QtQuick.Layouts

Pressable {
    id: button

    // A `PlayerGoStoneDetailedInformationEnum`, by name.
    property string mode
    property bool selected
    property alias icon: glyph.name
    property alias key: label.key

    implicitWidth: 300
    implicitHeight: 96

    Script { type: "PlayerGoStoneDetailViewButton" }

    Surface {
        radius: height / 2
        color: button.selected ? Theme.text : Theme.wash(Theme.background, 0.88)

        HStack {
            anchors { fill: parent; leftMargin: 28; rightMargin: Theme.gap }
            spacing: 16

            Icon { id: glyph; size: 44; color: label.color }
            Label { id: label; Layout.fillWidth: true; size: Theme.fontSmall; weight: Font.Bold; color: button.selected ? Theme.ink : Theme.text }
        }
    }
}
