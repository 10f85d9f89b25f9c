import Vexo

// By how much one side is ahead, in a green pill.
Rectangle {
    property alias label: margin

    implicitWidth: row.implicitWidth + 20
    implicitHeight: 48
    radius: height / 2
    color: "#1A2FD98A"
    border { width: 2; color: Theme.accent }

    Row {
        id: row
        anchors.centerIn: parent

        Icon { name: "arrow_drop_up"; size: 36; color: Theme.accent; anchors.verticalCenter: parent.verticalCenter }
        Label { id: margin; anchors.verticalCenter: parent.verticalCenter; size: Theme.fontCaption; weight: Font.Bold; color: Theme.accent }
    }
}
