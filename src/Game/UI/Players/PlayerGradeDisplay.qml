import Vexo

GradeIcon {
    id: display

    Script { type: "PlayerGradeDisplay" }
}
