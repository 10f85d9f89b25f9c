#pragma once

#include "Server/Static/StaticValues.h"

namespace VEXO::Server {

struct StaticLeagueReset {
    std::int64_t ResetTime = 0;
    std::int64_t RelegateInterval = 0;
    std::int64_t RelegationProtectTimes = 0;
    static const Schema& Keys();
};

struct StaticEloDormancyPenalty {
    std::int64_t InactiveTime = 0;
    std::int64_t InactiveAddTime = 0;
    std::int64_t InactivePenaltyValue = 0;
    std::int64_t InactiveAddTimeValue = 0;
    static const Schema& Keys();
};

struct StaticGROUPRANKTABLE_CONFIG {
    Ref<StaticValue<std::int64_t>> SnapshotRefreshPeriod;
    Ref<StaticLeagueReset> LeagueReset;
    Ref<StaticValue<std::int64_t>> DivisionAbuseLimit;
    Ref<StaticEloDormancyPenalty> EloDormancyPenalty;
    Ref<StaticValue<std::int64_t>> MatchToBotpoolPercent;
    Ref<StaticValue<std::int64_t>> MaxBotpoolGroupNumber;
    Ref<StaticValue<std::int64_t>> MinimumBotCountToMatch;
    Ref<StaticValue<std::int64_t>> DisconnectionPenaltyTier;
    Ref<StaticValue<std::int64_t>> DemotionProtection;
    Ref<StaticValue<std::int64_t>> PromotionSupport;
    Ref<StaticValue<std::int64_t>> MatchendRewardLimit;
    Ref<StaticValue<std::int64_t>> MatchendRewardAntiAddiction;
    static const Schema& Keys();
};

struct StaticGROUPRANKTABLE2VS2_CONFIG {
    Ref<StaticValue<std::int64_t>> SnapshotRefreshPeriod;
    Ref<StaticLeagueReset> LeagueReset;
    Ref<StaticValue<std::int64_t>> DivisionAbuseLimit;
    Ref<StaticEloDormancyPenalty> EloDormancyPenalty;
    Ref<StaticValue<std::int64_t>> DisconnectionPenaltyTier;
    static const Schema& Keys();
};
using StaticGROUPRANKTABLEMANAGEMODE_CONFIG = StaticGROUPRANKTABLE2VS2_CONFIG;

struct StaticGROUPRANKTABLEMANAGEMODE_CHAMPIONS_LEAGUE {
    std::int64_t DivisionId = 0;
    /// The last rank that belongs to the division.
    std::int64_t Ranking = 0;
    static const Schema& Keys();
};

struct StaticGROUPRANKTABLE_CHAMPIONS_MATCH_WIN_REWARD_Vcrule {
    static const Schema& Keys();
};
using StaticGROUPRANKTABLEMANAGEMODE_CHAMPIONS_MATCH_WIN_REWARD_Vcrule =
    StaticGROUPRANKTABLE_CHAMPIONS_MATCH_WIN_REWARD_Vcrule;

/// Keyed by rank.
struct StaticGROUPRANKTABLE_CHAMPIONS_MATCH_WIN_REWARD {
    std::vector<Ref<StaticItemCount>> Itemrewards;
    Ref<StaticGROUPRANKTABLE_CHAMPIONS_MATCH_WIN_REWARD_Vcrule> Vcrule;
    static const Schema& Keys();
};
using StaticGROUPRANKTABLEMANAGEMODE_CHAMPIONS_MATCH_WIN_REWARD = StaticGROUPRANKTABLE_CHAMPIONS_MATCH_WIN_REWARD;

struct StaticGROUPRANKTABLEMANAGEMODE_SEASON_REWARD_RANK {
    std::vector<Ref<StaticItemCount>> Items;
    static const Schema& Keys();
};

/// It gives an item only when both `Itemid1` and `Count1` are present.
struct StaticPromotionStayRelegation_Outcome {
    std::int64_t DivisionId = 0;
    std::string Result;
    std::optional<std::int64_t> Itemid1;
    std::optional<std::int64_t> Count1;
    static const Schema& Keys();
};
using StaticPromotionStayRelegation_Promotion = StaticPromotionStayRelegation_Outcome;
using StaticPromotionStayRelegation_Stay = StaticPromotionStayRelegation_Outcome;
using StaticPromotionStayRelegation_Relegation = StaticPromotionStayRelegation_Outcome;

/// The rewards that conclude a division, keyed by division.
struct StaticPromotionStayRelegation {
    Ref<StaticPromotionStayRelegation_Promotion> Promotion;
    Ref<StaticPromotionStayRelegation_Stay> Stay;
    Ref<StaticPromotionStayRelegation_Relegation> Relegation;
    static const Schema& Keys();
};

struct StaticCLUBRANKTABLE_CONFIG {
    Ref<StaticValue<std::int64_t>> DivisionAbuseLimit;
    Ref<StaticValue<bool>> IsuseClubrank;
    static const Schema& Keys();
};

struct StaticCLUBRANKTABLE_DIVISION_LEAGUE {
    std::int64_t DivisionId = 0;
    std::optional<std::int64_t> PlacementElo;
    std::int64_t StandardElo = 0;
    std::int64_t DefaultPromotion = 0;
    std::int64_t DefaultStay = 0;
    std::int64_t DistanceAdvantage1 = 0;
    std::int64_t DistanceAdvantage1Promotion = 0;
    std::int64_t DistanceAdvantage1Stay = 0;
    std::int64_t DistanceAdvantage2 = 0;
    std::int64_t DistanceAdvantage2Promotion = 0;
    std::int64_t DistanceAdvantage2Stay = 0;
    std::int64_t DistanceAdvantage3 = 0;
    std::int64_t DistanceAdvantage3Promotion = 0;
    std::int64_t DistanceAdvantage3Stay = 0;
    std::int64_t DistancePenalty1 = 0;
    std::int64_t DistancePenalty1Promotion = 0;
    std::int64_t DistancePenalty1Stay = 0;
    std::int64_t DistancePenalty2 = 0;
    std::int64_t DistancePenalty2Promotion = 0;
    std::int64_t DistancePenalty2Stay = 0;
    std::int64_t DistancePenalty3 = 0;
    std::int64_t DistancePenalty3Promotion = 0;
    std::int64_t DistancePenalty3Stay = 0;
    static const Schema& Keys();
};

struct StaticMOBILEMANAGERMODE {
    Ref<StaticValue<std::int64_t>> Playcount;
    /// The seconds of a live match that are buffered before it plays.
    Ref<StaticValue<std::int64_t>> Buffer;
    std::vector<std::int64_t> Refreshtime;
    static const Schema& Keys();
};

} // namespace VEXO::Server
