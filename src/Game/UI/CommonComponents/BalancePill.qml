import Vexo

// How much the user has of something, as in a header.
Rectangle {
    property alias icon: icon
    property alias label: label

    implicitWidth: label.implicitWidth + 116
    implicitHeight: 80
    radius: height / 2
    color: Theme.card

    Picture { id: icon; x: 18; anchors.verticalCenter: parent.verticalCenter; width: 48; height: 48 }
    Label {
        id: label
        anchors { fill: parent; leftMargin: 80; rightMargin: 28 }
        horizontalAlignment: Text.AlignRight
        size: Theme.fontSmall
        weight: Font.Bold
        text: "0"
    }
}
