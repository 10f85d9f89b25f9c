import Vexo

Item {
    property alias thickness: lineObject.height
    property alias color: lineObject.color

    Script { type: "UILine" }

    Rectangle {
        id: lineObject

        readonly property point pivot: Qt.point(0.5, 0.5)

        height: 5
        radius: height / 2
        antialiasing: true
        color: Theme.text
        visible: false
    }
}
