import Vexo
import QtQuick.Layouts

// One bound of a range filter; the accent marks a value that the user chose.
Pressable {
    id: side

    property alias key: caption.key
    property bool modified

    Layout.fillWidth: true
    implicitHeight: 132

    Script { type: "SearchRangeSide" }

    readonly property Item button: side

    Surface {
        radius: Theme.radius
        color: Theme.raised

        VStack {
            anchors { fill: parent; margins: Theme.gapSmall }
            spacing: 4

            Caption { id: caption; color: Theme.muted }
            Label { id: value; weight: Font.Bold; size: Theme.fontHeading; color: side.modified ? Theme.accent : Theme.text }
        }
    }
    // Marks the side whose value is being asked for.
    Rectangle {
        id: selectionFrame
        anchors.fill: parent
        radius: Theme.radius
        color: "transparent"
        border { color: Theme.accent; width: Theme.stroke }
        opacity: 0
    }
    Sequence {
        id: selectAnimation
        Step { target: selectionFrame; property: "opacity"; from: 0; to: 1; duration: Theme.transition }
        Step { target: side; property: "scale"; from: 1; to: 1.04; duration: Theme.transition; easing: Easing.OutBack }
    }
    Sequence {
        id: unselectAnimation
        Step { target: selectionFrame; property: "opacity"; from: 1; to: 0; duration: Theme.transition }
        Step { target: side; property: "scale"; from: 1.04; to: 1; duration: Theme.transition }
    }
}
