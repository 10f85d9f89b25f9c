import Vexo
import QtQuick.Layouts

// An adaptation level, with the card's progress within it.
Pressable {
    id: view

    property int level
    // Set by code.
    property bool selected
    property real fill

    Layout.fillWidth: true
    implicitHeight: 120

    Surface {
        radius: Theme.radiusSmall
        color: view.selected ? Theme.accent : Theme.raised

        VStack {
            anchors { fill: parent; margins: Theme.gapSmall }
            spacing: Theme.gapSmall

            Label {
                Layout.fillWidth: true
                centered: true
                text: view.level
                size: Theme.fontBody
                weight: Font.Bold
                color: view.selected ? Theme.ink : Theme.text
            }
            ProgressBar { fillAmount: view.fill; implicitHeight: 12; color: view.selected ? Theme.ink : Theme.accent }
        }
    }
}
