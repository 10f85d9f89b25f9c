import Vexo
import QtQuick.Layouts

Card {
    id: step

    // Set by code.
    property bool completed

    implicitWidth: 290
    padding: Theme.gap

    Script { type: "EventDetailsProgressItem" }

    EventRewardPreview { id: reward; iconSize: 176 }
    ProgressBar { id: fillingLine; color: step.completed ? Theme.gold : Theme.accent }
    HStack {
        Layout.alignment: Qt.AlignHCenter
        Layout.fillWidth: false
        spacing: 8

        Icon { id: completedImage; name: "check_circle"; size: 36; color: Theme.gold; visible: step.completed }
        Label { id: progressText; size: Theme.fontSmall; weight: Font.Bold; color: step.completed ? Theme.gold : Theme.text }
    }
}
