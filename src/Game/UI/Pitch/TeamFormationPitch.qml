import Vexo

Item {
    id: pitch

    property bool showsName: true
    // Where the grass begins, below the name above it: marks in the top corners go there.
    readonly property real fieldTop: (height - face.height * face.scale) / 2 + face.nameHeight * face.scale

    implicitWidth: 420
    implicitHeight: face.height

    Script { type: "TeamFormationPitch" }

    Item {
        id: face
        anchors.centerIn: parent
        readonly property real nameHeight: pitch.showsName ? 60 : 0

        width: 420
        height: 460 + 2 * nameHeight
        scale: Math.min(pitch.width / width, pitch.height / height)

        TrapezoidField { y: face.nameHeight; width: 420; height: 460; topFieldWidth: 360 }
        Item {
            id: playersRect
            x: 20; y: 40 + face.nameHeight; width: 380; height: 390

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
        // The name at both ends of the pitch. A long one, as the club's own formation has, takes a smaller size
        // rather than being cut.
        Heading {
            id: formationTextTop
            anchors.top: parent.top
            width: parent.width
            centered: true
            visible: pitch.showsName
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.fontSmall
        }
        Heading {
            id: formationTextBottom
            anchors.bottom: parent.bottom
            width: parent.width
            centered: true
            visible: pitch.showsName
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.fontSmall
        }
    }
}
