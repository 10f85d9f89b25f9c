import Vexo

CraftStatRow {
    key: "$M_PLAYERCRAFT_INFO_GRADE"

    Script { type: "CraftLevelContainer" }

    CraftStatDash { id: dash }
    GradeIcon { id: gradeIcon; visible: false }
    CraftStatIncrease { id: additionalText }
}
