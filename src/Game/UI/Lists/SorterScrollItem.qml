import Vexo

// The title of a section of a list, such as an initial: bare words on the sheet, as a screen titles its sections, so
// that it is not taken for one more row.
Rectangle {
    implicitWidth: 600
    implicitHeight: 72
    color: "transparent"

    Script { type: "SorterScrollItem" }

    Label {
        id: text
        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap; topMargin: Theme.gapSmall }
        size: Theme.fontSmall
        weight: Font.Bold
        color: Theme.accent
    }
}
