import Vexo

PlayerPositionDisplay {
    id: display
    showsOvr: false

    Script { type: "SquadPlayerPositionDisplay" }
}
