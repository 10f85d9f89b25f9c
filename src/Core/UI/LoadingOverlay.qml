import Vexo

// Lies over every screen but the error popups. It stops taps at once and fades in late, so a short wait does not flash.
Item {
    anchors.fill: parent
    z: 1400

    Script { type: "LoadingOverlayManager" }

    Pressable {
        id: overlay
        anchors.fill: parent

        Rectangle { anchors.fill: parent; color: Theme.wash(Theme.background, 0.6) }
        Spinner { anchors.centerIn: parent; size: 120 }

        NumberAnimation on opacity { from: 0; to: 1; duration: 400; easing.type: Easing.InCubic; running: overlay.visible }
    }
}
