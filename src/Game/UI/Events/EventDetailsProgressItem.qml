import Vexo
import QtQuick.Layouts

Card {
    id: step

    // Set by code.
    property bool completed
    // Where the line's head stands, as a share of the line.
    property real capAt

    implicitWidth: 290
    padding: Theme.gap

    Script { type: "EventDetailsProgressItem"; property color maskColor: Theme.muted }

    EventRewardPreview { id: reward; iconSize: 176 }
    Item {
        Layout.fillWidth: true
        implicitHeight: arrowCap.height

        PlainProgressBar {
            id: fillingLine
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - arrowCap.width / 2
            color: step.completed ? Theme.gold : Theme.accent
        }
        Rectangle {
            id: imageMask
            anchors.verticalCenter: parent.verticalCenter
            width: 6
            height: arrowCap.height - 8
            radius: 3
        }
        Icon {
            id: arrowCap
            x: step.capAt * (parent.width - width)
            anchors.verticalCenter: parent.verticalCenter
            name: "play_arrow"
            size: 40
            color: fillingLine.color
        }
    }
    HStack {
        Layout.alignment: Qt.AlignHCenter
        Layout.fillWidth: false
        spacing: 8

        Icon { id: completedImage; name: "check_circle"; size: 36; color: Theme.gold; visible: step.completed }
        Label { id: progressText; size: Theme.fontSmall; weight: Font.Bold; color: step.completed ? Theme.gold : Theme.text }
    }
}
