import Vexo

CraftStatRow {
    key: "$M_PLAYERCRAFT_INFO_SKILL"

    Script { type: "SkillContainer" }

    CraftStatDash { id: dash }
    StarRatingDisplay { id: ratingDisplay; size: 30; visible: false }
}
