import Vexo

FieldFrame {
    Script { type: "FieldTeamInfo" }
}
