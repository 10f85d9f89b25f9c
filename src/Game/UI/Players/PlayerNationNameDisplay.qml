import Vexo

Label {
    id: display

    Script { type: "PlayerNationNameDisplay" }
}
