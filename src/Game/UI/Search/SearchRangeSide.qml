import Vexo

// One bound of a range filter; the accent marks a value that the user chose.
Pressable {
    id: side

    property alias key: caption.key
    property bool modified

    Layout.fillWidth: true
    implicitHeight: 132

    Script { type: "SearchRangeSide" }

    readonly property Item button: side

    Surface {
        radius: Theme.radius
        color: Theme.raised

        VStack {
            anchors { fill: parent; margins: Theme.gapSmall }
            spacing: 4

            Caption { id: caption; color: Theme.muted }
            Label { id: value; weight: Font.Bold; size: Theme.fontHeading; color: side.modified ? Theme.accent : Theme.text }
        }
    }
}
