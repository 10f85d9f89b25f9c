import Vexo

// The sample kit's switch: a background picture, and over it the check picture while it is on.
Checkable {
    id: toggle

    implicitWidth: 100
    implicitHeight: 100

    KVPDefaultImage { objectName: "Background"; anchors.fill: parent }
    KVPDefaultImage { objectName: "Checkmark"; anchors.fill: parent; visible: toggle.isOn }
}
