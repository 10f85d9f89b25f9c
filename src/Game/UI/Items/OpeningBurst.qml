import Vexo

// Rays and a glow behind an item that is about to open. `spin` and `glow` are what the opening clips move.
Item {
    id: burst

    property real spin
    property real glow: 0.35
    property color tint: Theme.gold

    Repeater {
        model: 12

        Rectangle {
            x: burst.width / 2 - width / 2
            y: burst.height / 2 - height
            width: burst.width * 0.09
            height: burst.height * 0.75
            transformOrigin: Item.Bottom
            rotation: index * 30 + burst.spin
            gradient: Gradient {
                GradientStop { position: 0; color: "transparent" }
                GradientStop { position: 1; color: Qt.alpha(burst.tint, 0.16) }
            }
        }
    }
    // Within its area, so that a short one does not spread its glow under the title or the card below.
    Rectangle {
        anchors.centerIn: parent
        width: Math.min(burst.width * 0.62, burst.height)
        height: width
        radius: width / 2
        color: burst.tint
        opacity: burst.glow * 0.45
    }
}
