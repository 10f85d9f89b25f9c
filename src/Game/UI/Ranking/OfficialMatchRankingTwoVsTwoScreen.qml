import Vexo

OfficialMatchRankingList {
    Script { type: "OfficialMatchRankingTwoVsTwoScreen" }
}
