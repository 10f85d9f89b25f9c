import Vexo

Rectangle {
    implicitWidth: 600
    implicitHeight: 72
    radius: 16
    color: Theme.raised

    Script { type: "SorterScrollItem" }

    Label {
        id: text
        anchors { fill: parent; leftMargin: Theme.gapLarge; rightMargin: Theme.gapLarge }
        size: Theme.fontSmall
        weight: Font.Bold
        color: Theme.accent
    }
}
