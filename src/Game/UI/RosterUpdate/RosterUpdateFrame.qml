import Vexo

// The background of the wizard's full-page screens, which have no way back.
ScreenFrame {
    property bool consumeAndroidBackButton: true

    hasHeader: false
    spacing: Theme.gapLarge
    backdrop: Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.heroBottom }
            GradientStop { position: 0.6; color: Theme.background }
        }
    }
}
