import Vexo
import QtQuick.Layouts

// What a screen of the start lays over the title: a column along the bottom edge.
Item {
    id: panel

    default property alias content: column.data
    property alias spacing: column.spacing
    property Item transitionIn: entrance
    property bool playTransitionOutAnimation: false

    anchors.fill: parent

    Item {
        anchors.fill: parent

        Script { type: "SafeAreaContainer" }
        ColumnLayout {
            id: column
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 72 }
            width: 888
            spacing: Theme.gap
        }
    }
    Sequence {
        id: entrance
        Step { target: column; property: "opacity"; from: 0; to: 1 }
    }
}
