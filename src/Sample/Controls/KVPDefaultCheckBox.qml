import Vexo

// The sample kit's toggle: a box at its left with the check over it while it is on, and its label beside the box.
Checkable {
    id: toggle

    implicitWidth: 160
    implicitHeight: 20

    KVPDefaultImage {
        objectName: "Background"
        x: 10
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(parent.height - 8, 40)
        height: width
        tint: "#DEE2E9"

        KVPDefaultImage { objectName: "Checkmark"; anchors.fill: parent; anchors.margins: 4; tint: "#1E222A"; visible: toggle.isOn }
    }
    KVPDefaultText {
        objectName: "Text"
        anchors { left: parent.left; leftMargin: 60; right: parent.right; verticalCenter: parent.verticalCenter }
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
    }
}
