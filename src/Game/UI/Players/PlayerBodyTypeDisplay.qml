import Vexo

Label {
    Script { type: "PlayerBodyTypeDisplay" }
}
