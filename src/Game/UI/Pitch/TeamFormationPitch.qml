import Vexo

Item {
    id: pitch

    property bool showsName: true

    implicitWidth: 420
    implicitHeight: face.height

    Script { type: "TeamFormationPitch" }

    Item {
        id: face
        anchors.centerIn: parent
        width: 420
        height: pitch.showsName ? 520 : 460
        scale: Math.min(pitch.width / width, pitch.height / height)

        TrapezoidField { width: 420; height: 460; topFieldWidth: 360 }
        Item {
            id: playersRect
            x: 20; y: 40; width: 380; height: 390

            Repeater {
                model: 11

                Picture {
                    readonly property point anchor: Qt.point(0.5, 0.5)
                    readonly property point pivot: Qt.point(0.5, 0.5)

                    width: 56
                    height: 65

                    // A light disc with a dark rim, so that a green kit stands out from the grass and a white one
                    // from the disc.
                    Rectangle {
                        anchors.centerIn: parent
                        z: -1
                        width: 66
                        height: 66
                        radius: 33
                        color: Theme.wash(Theme.text, 0.85)
                        border { width: 3; color: Qt.rgba(0, 0, 0, 0.35) }
                    }
                }
            }
        }
        // A long name, as the club's own formation has, takes a smaller size rather than being cut.
        Heading {
            id: formationText
            anchors.bottom: parent.bottom
            width: parent.width
            centered: true
            visible: pitch.showsName
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.fontSmall
        }
    }
}
