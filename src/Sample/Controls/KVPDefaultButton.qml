import Vexo

// The sample kit's button: a background picture under a centred label, which wraps over as many lines as the button
// holds. It darkens while pressed.
Pressable {
    id: button

    implicitWidth: 160
    implicitHeight: 30
    opacity: interactable ? 1 : 0.5

    KVPDefaultImage { objectName: "Background"; anchors.fill: parent }
    Rectangle { anchors.fill: parent; color: "#40000000"; visible: button.pressed }
    // Placed by code, which stretches it over the button.
    KVPDefaultText {
        objectName: "Text"
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        wrapMode: Text.Wrap
    }
}
