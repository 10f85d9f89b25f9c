#include "Server/Static/RankRows.h"

#include "Engine/Json/Record.h"

namespace VEXO::Server {

VEXO_RECORD(StaticLeagueReset, Key("reset_time", &StaticLeagueReset::ResetTime),
            Key("relegate_interval", &StaticLeagueReset::RelegateInterval),
            Key("relegation_protect_times", &StaticLeagueReset::RelegationProtectTimes))

VEXO_RECORD(StaticEloDormancyPenalty, Key("inactive_time", &StaticEloDormancyPenalty::InactiveTime),
            Key("inactive_add_time", &StaticEloDormancyPenalty::InactiveAddTime),
            Key("inactive_penalty_value", &StaticEloDormancyPenalty::InactivePenaltyValue),
            Key("inactive_add_time_value", &StaticEloDormancyPenalty::InactiveAddTimeValue))

VEXO_RECORD(StaticGROUPRANKTABLE_CONFIG,
            Key("snapshot_refresh_period", &StaticGROUPRANKTABLE_CONFIG::SnapshotRefreshPeriod),
            Key("league_reset", &StaticGROUPRANKTABLE_CONFIG::LeagueReset),
            Key("division_abuse_limit", &StaticGROUPRANKTABLE_CONFIG::DivisionAbuseLimit),
            Key("elo_dormancy_penalty", &StaticGROUPRANKTABLE_CONFIG::EloDormancyPenalty),
            Key("match_to_botpool_percent", &StaticGROUPRANKTABLE_CONFIG::MatchToBotpoolPercent),
            Key("max_botpool_group_number", &StaticGROUPRANKTABLE_CONFIG::MaxBotpoolGroupNumber),
            Key("minimum_bot_count_to_match", &StaticGROUPRANKTABLE_CONFIG::MinimumBotCountToMatch),
            Key("disconnection_penalty_tier", &StaticGROUPRANKTABLE_CONFIG::DisconnectionPenaltyTier),
            Key("demotion_protection", &StaticGROUPRANKTABLE_CONFIG::DemotionProtection),
            Key("promotion_support", &StaticGROUPRANKTABLE_CONFIG::PromotionSupport),
            Key("matchend_reward_limit", &StaticGROUPRANKTABLE_CONFIG::MatchendRewardLimit),
            Key("matchend_reward_anti_addiction", &StaticGROUPRANKTABLE_CONFIG::MatchendRewardAntiAddiction))

VEXO_RECORD(StaticGROUPRANKTABLE2VS2_CONFIG,
            Key("snapshot_refresh_period", &StaticGROUPRANKTABLE2VS2_CONFIG::SnapshotRefreshPeriod),
            Key("league_reset", &StaticGROUPRANKTABLE2VS2_CONFIG::LeagueReset),
            Key("division_abuse_limit", &StaticGROUPRANKTABLE2VS2_CONFIG::DivisionAbuseLimit),
            Key("elo_dormancy_penalty", &StaticGROUPRANKTABLE2VS2_CONFIG::EloDormancyPenalty),
            Key("disconnection_penalty_tier", &StaticGROUPRANKTABLE2VS2_CONFIG::DisconnectionPenaltyTier))

VEXO_RECORD(StaticGROUPRANKTABLEMANAGEMODE_CHAMPIONS_LEAGUE,
            Key("division_id", &StaticGROUPRANKTABLEMANAGEMODE_CHAMPIONS_LEAGUE::DivisionId),
            Key("ranking", &StaticGROUPRANKTABLEMANAGEMODE_CHAMPIONS_LEAGUE::Ranking))

VEXO_RECORD(StaticGROUPRANKTABLE_CHAMPIONS_MATCH_WIN_REWARD_Vcrule)

VEXO_RECORD(StaticGROUPRANKTABLE_CHAMPIONS_MATCH_WIN_REWARD,
            Key("itemRewards", &StaticGROUPRANKTABLE_CHAMPIONS_MATCH_WIN_REWARD::Itemrewards),
            Key("vcRule", &StaticGROUPRANKTABLE_CHAMPIONS_MATCH_WIN_REWARD::Vcrule))

VEXO_RECORD(StaticGROUPRANKTABLEMANAGEMODE_SEASON_REWARD_RANK,
            Key("items", &StaticGROUPRANKTABLEMANAGEMODE_SEASON_REWARD_RANK::Items))

VEXO_RECORD(StaticPromotionStayRelegation_Outcome,
            Key("division_id", &StaticPromotionStayRelegation_Outcome::DivisionId),
            Key("result", &StaticPromotionStayRelegation_Outcome::Result),
            Key("itemid1", &StaticPromotionStayRelegation_Outcome::Itemid1),
            Key("count1", &StaticPromotionStayRelegation_Outcome::Count1))

VEXO_RECORD(StaticPromotionStayRelegation, Key("promotion", &StaticPromotionStayRelegation::Promotion),
            Key("stay", &StaticPromotionStayRelegation::Stay),
            Key("relegation", &StaticPromotionStayRelegation::Relegation))

VEXO_RECORD(StaticCLUBRANKTABLE_CONFIG, Key("division_abuse_limit", &StaticCLUBRANKTABLE_CONFIG::DivisionAbuseLimit),
            Key("isuse_clubrank", &StaticCLUBRANKTABLE_CONFIG::IsuseClubrank))

VEXO_RECORD(StaticCLUBRANKTABLE_DIVISION_LEAGUE, Key("division_id", &StaticCLUBRANKTABLE_DIVISION_LEAGUE::DivisionId),
            Key("placement_elo", &StaticCLUBRANKTABLE_DIVISION_LEAGUE::PlacementElo),
            Key("standard_elo", &StaticCLUBRANKTABLE_DIVISION_LEAGUE::StandardElo),
            Key("default_promotion", &StaticCLUBRANKTABLE_DIVISION_LEAGUE::DefaultPromotion),
            Key("default_stay", &StaticCLUBRANKTABLE_DIVISION_LEAGUE::DefaultStay),
            Key("distance_advantage_1", &StaticCLUBRANKTABLE_DIVISION_LEAGUE::DistanceAdvantage1),
            Key("distance_advantage_1_promotion", &StaticCLUBRANKTABLE_DIVISION_LEAGUE::DistanceAdvantage1Promotion),
            Key("distance_advantage_1_stay", &StaticCLUBRANKTABLE_DIVISION_LEAGUE::DistanceAdvantage1Stay),
            Key("distance_advantage_2", &StaticCLUBRANKTABLE_DIVISION_LEAGUE::DistanceAdvantage2),
            Key("distance_advantage_2_promotion", &StaticCLUBRANKTABLE_DIVISION_LEAGUE::DistanceAdvantage2Promotion),
            Key("distance_advantage_2_stay", &StaticCLUBRANKTABLE_DIVISION_LEAGUE::DistanceAdvantage2Stay),
            Key("distance_advantage_3", &StaticCLUBRANKTABLE_DIVISION_LEAGUE::DistanceAdvantage3),
            Key("distance_advantage_3_promotion", &StaticCLUBRANKTABLE_DIVISION_LEAGUE::DistanceAdvantage3Promotion),
            Key("distance_advantage_3_stay", &StaticCLUBRANKTABLE_DIVISION_LEAGUE::DistanceAdvantage3Stay),
            Key("distance_penalty_1", &StaticCLUBRANKTABLE_DIVISION_LEAGUE::DistancePenalty1),
            Key("distance_penalty_1_promotion", &StaticCLUBRANKTABLE_DIVISION_LEAGUE::DistancePenalty1Promotion),
            Key("distance_penalty_1_stay", &StaticCLUBRANKTABLE_DIVISION_LEAGUE::DistancePenalty1Stay),
            Key("distance_penalty_2", &StaticCLUBRANKTABLE_DIVISION_LEAGUE::DistancePenalty2),
            Key("distance_penalty_2_promotion", &StaticCLUBRANKTABLE_DIVISION_LEAGUE::DistancePenalty2Promotion),
            Key("distance_penalty_2_stay", &StaticCLUBRANKTABLE_DIVISION_LEAGUE::DistancePenalty2Stay),
            Key("distance_penalty_3", &StaticCLUBRANKTABLE_DIVISION_LEAGUE::DistancePenalty3),
            Key("distance_penalty_3_promotion", &StaticCLUBRANKTABLE_DIVISION_LEAGUE::DistancePenalty3Promotion),
            Key("distance_penalty_3_stay", &StaticCLUBRANKTABLE_DIVISION_LEAGUE::DistancePenalty3Stay))

VEXO_RECORD(StaticMOBILEMANAGERMODE, Key("playcount", &StaticMOBILEMANAGERMODE::Playcount),
            Key("buffer", &StaticMOBILEMANAGERMODE::Buffer), Key("refreshtime", &StaticMOBILEMANAGERMODE::Refreshtime))

} // namespace VEXO::Server
