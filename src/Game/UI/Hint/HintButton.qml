import Vexo

IconButton {
    icon: "info"
    tint: Theme.muted
    glyph.size: 48
    implicitWidth: 88
    implicitHeight: 88

    Script { type: "HintOnButtonClick" }
}
