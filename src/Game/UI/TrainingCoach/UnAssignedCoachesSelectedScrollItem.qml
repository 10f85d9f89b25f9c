import Vexo

// The coach to choose from that was tapped last, outlined.
UnAssignedCoachesScrollItem {
    Rectangle {
        anchors { fill: parent; bottomMargin: Theme.gapSmall }
        radius: Theme.radius
        color: "transparent"
        border { color: Theme.accent; width: Theme.stroke * 2 }
    }
}
