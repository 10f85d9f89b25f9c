import Vexo

Item {
    id: icon

    property bool looping

    anchors.fill: parent
    onLoopingChanged: breathing.begin()
    onVisibleChanged: breathing.begin()

    Script { type: "DivisionIcon" }

    Picture {
        id: emblem
        anchors.fill: parent
        source: "keyed/Manager_Division_Icon_NORANK"
    }
    // A few breaths, then rest: an emblem that never rests redraws the whole screen in every frame. A breath moves its
    // edges by a few pixels, which twenty steps a second show as smoothly as every frame would, at a third of the cost.
    Timer {
        id: breathing

        readonly property int breath: 2800
        property int elapsed: 0

        // Each time the icon shows again, from the start.
        function begin() {
            elapsed = 0;
            emblem.scale = 1;
        }

        interval: 50
        repeat: true
        running: icon.looping && icon.visible && elapsed < 3 * breath
        onTriggered: {
            elapsed = Math.min(elapsed + interval, 3 * breath);
            emblem.scale = 1.02 - 0.02 * Math.cos(2 * Math.PI * elapsed / breath);
        }
    }
    Sequence {
        id: intro
        Step { target: icon; property: "opacity"; from: 0; to: 1 }
        Step { target: icon; property: "scale"; from: 0.4; to: 1; duration: 500; easing: Easing.OutBack }
    }
}
