import Vexo

// The sample kit's picture: its sprite stretched over it and tinted; without a sprite, a plain rectangle of the tint.
// One that is not drawn still holds its children.
Picture {
    property bool drawn: true
    property color tint: "white"

    implicitWidth: 100
    implicitHeight: 100
    fillMode: Picture.Stretch
    color: drawn ? tint : "transparent"

    Rectangle {
        anchors.fill: parent
        z: -1
        visible: parent.drawn && parent.isEmpty
        color: parent.tint
    }
}
