import Vexo

// A player's picture on a tile.
Rectangle {
    property int size: 128

    implicitWidth: size
    implicitHeight: size
    radius: Theme.radiusSmall
    color: Theme.raised

    PlayerImageDisplay { anchors.fill: parent; radius: parent.radius }
}
