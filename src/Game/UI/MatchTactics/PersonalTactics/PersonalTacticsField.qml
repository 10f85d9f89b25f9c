import Vexo

Item {
    Script { type: "PersonalTacticsField" }

    TrapezoidField {
        id: trapezoidField
        anchors.fill: parent

        // A light that runs up the pitch from the own goal towards the dots, as the tab comes into view.
        Rectangle {
            id: sweep

            property real travelled: 1

            width: parent.width
            height: parent.height * 0.25
            y: (parent.height - height) * (1 - travelled)
            opacity: 0.5 * (1 - travelled)
            gradient: Gradient {
                GradientStop { position: 0; color: "transparent" }
                GradientStop { position: 0.5; color: Qt.alpha(Theme.accent, 0.35) }
                GradientStop { position: 1; color: "transparent" }
            }
        }
        Item {
            id: pitchDotAnimationController
            Script { type: "PitchDotAnimationController" }
        }
        Sequence {
            id: animationController
            Step { target: sweep; property: "travelled"; from: 0; to: 1; duration: 900 }
        }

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
