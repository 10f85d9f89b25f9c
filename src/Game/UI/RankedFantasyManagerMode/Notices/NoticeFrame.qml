import Vexo
import QtQuick.Layouts

// A dark plate over the pitch that fades in and out.
Rectangle {
    id: frame

    default property alias content: row.data
    property alias spacing: row.spacing
    property int displayTime: 2000
    property Item showAnimation: entrance
    property Item hideAnimation: exit

    anchors.horizontalCenter: parent.horizontalCenter
    implicitWidth: row.implicitWidth + 2 * Theme.gapLarge
    radius: Math.min(Theme.radius, height / 2)
    color: Theme.wash(Theme.background, 0.9)
    opacity: 0

    RowLayout {
        id: row
        anchors { fill: parent; leftMargin: Theme.gapLarge; rightMargin: Theme.gapLarge }
        spacing: Theme.gap
        visible: frame.opacity > 0
    }
    Sequence {
        id: entrance
        Step { target: frame; property: "opacity"; from: 0; to: 1 }
        Step { target: frame; property: "scale"; from: 0.88; to: 1; easing: Easing.OutBack }
    }
    Sequence {
        id: exit
        Step { target: frame; property: "opacity"; from: 1; to: 0 }
    }
}
