import Vexo

// The background of what floats over a screen: a hint, a dropdown, suggestions.
Rectangle {
    radius: Theme.radius
    color: Theme.raised
    border { width: 2; color: Theme.faint }

    Repeater {
        model: 3

        Rectangle {
            z: -1
            anchors { fill: parent; margins: -6 * (index + 1); topMargin: -2 * (index + 1) }
            radius: Theme.radius + 6 * (index + 1)
            color: Theme.wash(Theme.scrim, 0.18)
        }
    }
}
