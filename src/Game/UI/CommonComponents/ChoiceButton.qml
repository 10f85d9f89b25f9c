import Vexo

// A button that code marks as `selected`: the look of the choices of a filter.
SecondaryButton {
    id: button

    property bool selected

    implicitWidth: 200
    implicitHeight: 104
    label.size: Theme.fontSmall
    color: selected ? Theme.wash(Theme.accent) : Theme.raised
    textColor: selected ? Theme.accent : Theme.text

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: "transparent"
        border { width: Theme.stroke; color: Theme.accent }
        visible: button.selected && !button.pressed
    }
}
