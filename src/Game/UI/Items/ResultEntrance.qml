import Vexo

// The light that greets a result, behind what it shows: one bloom in the middle for a single opening, or, `several`,
// three that ripple across for a batch. A screen shows one of its groups, and showing it plays it.
Item {
    id: entrance

    property color tint: Theme.gold
    property bool several

    anchors.fill: parent
    visible: false

    Script { type: "ResultAnimationGroup" }

    component Bloom: Item {
        id: bloom

        property real across: 0.5

        x: entrance.width * across - width / 2
        y: (entrance.height - height) / 2
        width: Math.min(entrance.width * (entrance.several ? 0.5 : 0.9), entrance.height)
        height: width
        opacity: 0

        Repeater {
            model: 4

            Rectangle {
                anchors.centerIn: parent
                width: bloom.width * (1 - index * 0.22)
                height: width
                radius: width / 2
                color: index < 3 ? entrance.tint : Theme.text
                opacity: 0.2
            }
        }
    }

    Bloom { id: leftBloom; across: 0.2; visible: entrance.several }
    Bloom { id: middleBloom }
    Bloom { id: rightBloom; across: 0.8; visible: entrance.several }

    Sequence {
        id: clip

        Step { target: middleBloom; property: "scale"; from: 0.5; to: 1.2; duration: 700 }
        Step { target: middleBloom; property: "opacity"; from: 0; to: 1; duration: 180 }
        Step { target: middleBloom; property: "opacity"; from: 1; to: 0.35; at: 180; duration: 900 }
        Step { target: leftBloom; property: "scale"; from: 0.5; to: 1.1; at: 140; duration: 600 }
        Step { target: leftBloom; property: "opacity"; from: 0; to: 1; at: 140; duration: 160 }
        Step { target: leftBloom; property: "opacity"; from: 1; to: 0.25; at: 300; duration: 800 }
        Step { target: rightBloom; property: "scale"; from: 0.5; to: 1.1; at: 280; duration: 600 }
        Step { target: rightBloom; property: "opacity"; from: 0; to: 1; at: 280; duration: 160 }
        Step { target: rightBloom; property: "opacity"; from: 1; to: 0.25; at: 440; duration: 800 }
    }
}
