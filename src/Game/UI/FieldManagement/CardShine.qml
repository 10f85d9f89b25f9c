import Vexo

// The shine of a rare card's class behind the head of its token: a halo in the class's colour, circled by sparks.
Item {
    id: shine

    property color tone

    anchors.fill: parent

    Rectangle {
        id: halo
        anchors { centerIn: parent; verticalCenterOffset: 8 }
        width: parent.width * 1.22
        height: width
        radius: width / 2
        color: Theme.wash(shine.tone, 0.22)
        border { width: 3; color: Theme.wash(shine.tone, 0.7) }
    }
    Item {
        id: sparks
        anchors.fill: halo

        Repeater {
            model: 4

            Rectangle {
                required property int index
                readonly property real angle: index * Math.PI / 2

                x: sparks.width / 2 * (1 + Math.cos(angle)) - width / 2
                y: sparks.height / 2 * (1 + Math.sin(angle)) - height / 2
                width: 12
                height: 12
                radius: 6
                color: shine.tone
            }
        }
        NumberAnimation on rotation { from: 0; to: 360; duration: 6000; loops: Animation.Infinite; running: shine.visible }
    }
}
