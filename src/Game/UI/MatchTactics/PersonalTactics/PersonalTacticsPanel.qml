import Vexo

PersonalTacticsFrame {
    Script { type: "PersonalTacticsPanel" }
    TacticsResetButton { id: resetButton }
}
