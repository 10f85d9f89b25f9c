import Vexo

Item {
    Script { type: "PersonalTacticsField" }

    TrapezoidField {
        id: trapezoidField
        anchors.fill: parent

        Item {
            id: dots

            readonly property point pivot: Qt.point(0, 0)

            anchors.fill: parent

            Repeater {
                model: 11

                Rectangle {
                    id: dot

                    readonly property point pivot: Qt.point(0.5, 0.5)
                    property bool selected

                    width: 24
                    height: 24
                    radius: 12
                    color: selected ? Theme.gold : Theme.text
                    visible: false

                    Rectangle {
                        anchors.fill: parent
                        radius: dot.radius
                        color: Theme.gold
                        opacity: (3 - scale) / 3
                        visible: dot.selected

                        NumberAnimation on scale { from: 1; to: 3; duration: 1000; loops: Animation.Infinite; running: dot.selected && dot.visible }
                    }
                }
            }
        }
    }
}
