import Vexo

Item {
    id: icon

    property bool looping

    anchors.fill: parent

    Script { type: "DivisionIcon" }

    Picture {
        id: emblem
        anchors.fill: parent
        source: "keyed/Manager_Division_Icon_NORANK"

        // A few breaths, then rest: an emblem that never rests redraws the whole screen in every frame.
        SequentialAnimation on scale {
            running: icon.looping && icon.visible
            loops: 3
            NumberAnimation { to: 1.04; duration: 1400; easing.type: Easing.InOutSine }
            NumberAnimation { to: 1; duration: 1400; easing.type: Easing.InOutSine }
        }
    }
    Sequence {
        id: intro
        Step { target: icon; property: "opacity"; from: 0; to: 1 }
        Step { target: icon; property: "scale"; from: 0.4; to: 1; duration: 500; easing: Easing.OutBack }
    }
}
