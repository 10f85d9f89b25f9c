import Vexo

Caption {
    Script { type: "SquadPlayerPositionTypeDisplay" }
}
