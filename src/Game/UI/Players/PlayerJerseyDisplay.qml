import Vexo

Label {
    Script { type: "PlayerJerseyDisplay" }
}
