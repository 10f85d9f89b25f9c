import Vexo

OfficialMatchRankingList {
    Script { type: "OfficialMatchRankingOneVsOneScreen" }
}
