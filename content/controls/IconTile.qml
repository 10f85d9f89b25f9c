import Vexo

// An icon on a rounded square.
Rectangle {
    property alias name: icon.name
    property alias tint: icon.color
    property alias icon: icon
    property int size: 104

    implicitWidth: size
    implicitHeight: size
    radius: size / 4
    color: Theme.raised

    Icon {
        id: icon
        anchors.centerIn: parent
        size: parent.size * 0.56
        color: Theme.accent
    }
}
