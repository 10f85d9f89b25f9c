import Vexo
import QtQuick.Layouts

Item {
    id: graph

    property color color: Theme.blue
    property color selectedColor: Theme.accent
    property real lineWidth: 6
    // Shades the area under the line.
    property bool filled: true
    property int gridLines: 5
    readonly property point pivot: Qt.point(0, 0)

    Layout.fillWidth: true
    implicitHeight: 400

    Script { type: "Graph" }

    Repeater {
        model: graph.gridLines

        // A pixel high at least, in the smallest window too.
        Rectangle {
            y: (graph.height - height) * index / Math.max(graph.gridLines - 1, 1)
            width: graph.width
            height: 2
            color: Theme.line

            Script { type: "UiMinimumPixelSizeLimiter"; property real minPixelHeight: 1 }
        }
    }
    Drawing { id: drawing; anchors { fill: parent; margins: -graph.lineWidth } }
}
