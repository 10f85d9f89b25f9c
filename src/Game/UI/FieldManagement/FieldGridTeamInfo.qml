import Vexo

FieldGridFrame {
    Script { type: "FieldGridTeamInfo" }
}
