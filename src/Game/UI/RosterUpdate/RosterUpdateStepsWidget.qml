import Vexo
import QtQuick.Layouts

// The wizard's three steps. Those before `step` are finished, and those after it inactive.
Item {
    id: widget

    property int step
    property bool isFinished
    readonly property real pitch: width / 3

    Layout.fillWidth: true
    implicitHeight: 156

    Repeater {
        model: [
            { icon: "groups", key: "$M_ROSTERUPDATE_STEP_PLAYERS" },
            { icon: "auto_awesome", key: "$M_ROSTERUPDATE_STEP_FANTASY" },
            { icon: "shield", key: "$M_ROSTERUPDATE_STEP_CLUB" },
        ]

        Item {
            id: item

            readonly property int number: index + 1
            readonly property bool finished: number < widget.step || (number === widget.step && widget.isFinished)
            readonly property bool inProgress: number === widget.step && !finished

            x: index * widget.pitch
            width: widget.pitch
            height: widget.height

            Rectangle {
                x: circle.x + circle.width + 16
                anchors.verticalCenter: circle.verticalCenter
                width: widget.pitch - circle.width - 32
                height: 6
                radius: 3
                color: item.finished ? Theme.accent : Theme.line
                visible: item.number < 3
            }
            Rectangle {
                id: circle
                anchors.horizontalCenter: parent.horizontalCenter
                width: 100
                height: 100
                radius: 50
                color: item.finished ? Theme.accent : item.inProgress ? Theme.wash(Theme.accent) : Theme.card
                border { width: 4; color: item.finished || item.inProgress ? Theme.accent : Theme.line }

                Icon {
                    anchors.centerIn: parent
                    name: item.finished ? "check" : modelData.icon
                    color: item.finished ? Theme.ink : Theme.accent
                    visible: item.finished || item.inProgress
                }
                Heading { anchors.centerIn: parent; text: item.number; color: Theme.muted; visible: !item.finished && !item.inProgress }
            }
            Caption {
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                key: modelData.key
                centered: true
                size: Theme.fontCaption
                weight: Font.DemiBold
                color: item.inProgress ? Theme.text : Theme.muted
            }
        }
    }
}
