import Vexo

PersonalTacticsFrame {
    Script { type: "ModifiedTeamPersonalTacticsPanel" }
}
