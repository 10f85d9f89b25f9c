import Vexo

PlayerClassIcon {
    id: display

    Script { type: "PlayerClassDisplay" }
}
