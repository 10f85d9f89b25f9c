import Vexo

SquadPresetButtons {
    Script { type: "SquadPresets" }
}
