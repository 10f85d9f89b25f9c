import Vexo

Pressable {
    anchors.fill: parent

    Script { type: "ModalOverlay" }

    Rectangle { anchors.fill: parent; color: Theme.scrim }
    Spinner { anchors.centerIn: parent; size: 120 }
}
