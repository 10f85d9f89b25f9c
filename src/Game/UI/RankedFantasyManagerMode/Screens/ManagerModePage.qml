import Vexo

// The room under the mode's top bar: a column for one tab's content.
Item {
    default property alias content: column.data
    property Item transitionIn: entrance
    property bool playTransitionOutAnimation: false

    anchors.fill: parent

    Item {
        width: parent.width
        height: parent.height

        Script { type: "SafeAreaContainer" }

        VStack {
            id: column
            anchors { fill: parent; margins: Theme.margin; topMargin: Theme.headerHeight + Theme.touch + Theme.gapLarge }
        }
    }
    Sequence {
        id: entrance

        Step { target: column; property: "opacity"; from: 0; to: 1 }
    }
}
