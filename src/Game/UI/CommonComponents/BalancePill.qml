import Vexo

// How much the user has of something, as in a header.
Rectangle {
    id: pill

    property alias icon: icon
    property alias label: label
    // Without the pill, as a value on a line of a card: its figure then ends where the line's other values end.
    property bool flush

    implicitWidth: label.implicitWidth + (flush ? 62 : 116)
    implicitHeight: 80
    radius: height / 2
    color: flush ? "transparent" : Theme.card

    Picture { id: icon; x: pill.flush ? 0 : 18; anchors.verticalCenter: parent.verticalCenter; width: 48; height: 48 }
    Label {
        id: label
        anchors { fill: parent; leftMargin: pill.flush ? 62 : 80; rightMargin: pill.flush ? 0 : 28 }
        horizontalAlignment: Text.AlignRight
        size: Theme.fontSmall
        weight: Font.Bold
        text: "0"
    }
}
