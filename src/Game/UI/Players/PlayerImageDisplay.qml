import Vexo

Picture {
    id: display
    implicitWidth: 128
    implicitHeight: 128

    Script { type: "PlayerImageDisplay" }
}
