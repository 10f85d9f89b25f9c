import Vexo

// The sheen of a rare card's class over the backdrop of its details: light from the top, fading as it comes down.
Rectangle {
    id: sheen

    property real reach: 0.55

    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.wash(Theme.text, 0.12) }
        GradientStop { position: sheen.reach; color: Theme.wash(Theme.text, 0) }
    }
}
