import Vexo

SquadPresetButtons {
    id: presets

    Script { type: "SquadPresets"; property Item buttons: presets }
}
