/*
 * Binds the JSON keys of ranked-mode standings, leaderboards, seasons, rewards and manager-mode
 * hours to the members declared in the header. Each macro call supplies one struct's `Keys()`, and
 * nested records are described by their own tables: `GroupRankedLeague` leads to
 * `GroupRankedDivisions`, `GroupRankedChampions` and `GroupRankedSeasonRecords`, and `SeasonInfo`
 * to its current, next and previous parts. The 2vs2 and manager variants have no table here
 * because they are aliases of the same structs. A second table under an alias would define the
 * same `Keys()` twice and fail to build.
 */
#include "Server/RankedRecords.h"

namespace VEXO::Server {

// The derived form names `BaseResponse` as well, so that the inherited part of the reply belongs
// to the record; the two manager-mode replies are the only types here that need it. Keys follow
// the server's spelling, not one scheme. "reset_time" is singular though it holds a list,
// `GroupRankedLeague` has "max_division" where `SeasonHistory` has "maxdivision", and results are
// "wons", "losts" and "draws" in most tables but "win", "lose" and "draw" in a championship round.
// Copying an entry from a similar table can therefore compile and still name the wrong key.
VEXO_DERIVED_RECORD(ManagerModeResetTimeResponse, BaseResponse,
                    Key("play_count", &ManagerModeResetTimeResponse::PlayCount),
                    Key("reset_time", &ManagerModeResetTimeResponse::ResetTimes))

VEXO_RECORD(TimeFrame, Key("end", &TimeFrame::End), Key("start", &TimeFrame::Start))

VEXO_DERIVED_RECORD(ManagerModeTimeLimitResponse, BaseResponse, Key("data", &ManagerModeTimeLimitResponse::Data))

VEXO_RECORD(GroupRankedDivisions, Key("relegation_score", &GroupRankedDivisions::RelegationScore),
            Key("promotion_score", &GroupRankedDivisions::PromotionScore), Key("score", &GroupRankedDivisions::Score),
            Key("cycle_results", &GroupRankedDivisions::CycleResults),
            Key("giveup_count", &GroupRankedDivisions::GiveupCount))

VEXO_RECORD(GroupRankedChampions, Key("enter_at", &GroupRankedChampions::EnterAt),
            Key("wons", &GroupRankedChampions::Wons), Key("draws", &GroupRankedChampions::Draws),
            Key("losts", &GroupRankedChampions::Losts), Key("rankinghistory", &GroupRankedChampions::Rankinghistory),
            Key("relegated_at", &GroupRankedChampions::RelegatedAt),
            Key("promoted_at", &GroupRankedChampions::PromotedAt),
            Key("last_play_at", &GroupRankedChampions::LastPlayAt))

VEXO_RECORD(GroupRankedDivisionChange, Key("cycle", &GroupRankedDivisionChange::Cycle),
            Key("division", &GroupRankedDivisionChange::Division), Key("wons", &GroupRankedDivisionChange::Wons),
            Key("losts", &GroupRankedDivisionChange::Losts), Key("draws", &GroupRankedDivisionChange::Draws),
            Key("changed_at", &GroupRankedDivisionChange::ChangedAt))

VEXO_RECORD(GroupRankedRankingChange, Key("matchno", &GroupRankedRankingChange::Matchno),
            Key("ranking", &GroupRankedRankingChange::Ranking), Key("changed_at", &GroupRankedRankingChange::ChangedAt))

VEXO_RECORD(GroupRankedSeasonRecords_VsMobile, Key("wons", &GroupRankedSeasonRecords_VsMobile::Wons),
            Key("losts", &GroupRankedSeasonRecords_VsMobile::Losts),
            Key("draws", &GroupRankedSeasonRecords_VsMobile::Draws))

VEXO_RECORD(GroupRankedSeasonRecords, Key("wons", &GroupRankedSeasonRecords::Wons),
            Key("losts", &GroupRankedSeasonRecords::Losts), Key("draws", &GroupRankedSeasonRecords::Draws),
            Key("goals", &GroupRankedSeasonRecords::Goals),
            Key("conceded_goals", &GroupRankedSeasonRecords::ConcededGoals),
            Key("maxstreaks", &GroupRankedSeasonRecords::Maxstreaks),
            Key("maxgoals", &GroupRankedSeasonRecords::Maxgoals),
            Key("exceed_playlimit_count", &GroupRankedSeasonRecords::ExceedPlaylimitCount),
            Key("vs_mobile", &GroupRankedSeasonRecords::VsMobile),
            Key("discomfort", &GroupRankedSeasonRecords::Discomfort),
            Key("manofthematch_count", &GroupRankedSeasonRecords::ManofthematchCount),
            Key("position_histories", &GroupRankedSeasonRecords::PositionHistories))

VEXO_RECORD(GroupRankedEngage, Key("protect_demote", &GroupRankedEngage::ProtectDemote),
            Key("support_promote", &GroupRankedEngage::SupportPromote),
            Key("highest_division_id", &GroupRankedEngage::HighestDivisionId),
            Key("is_placemented", &GroupRankedEngage::IsPlacemented))

VEXO_RECORD(
    GroupRankedLeague, Key("_id", &GroupRankedLeague::Id), Key("accountid", &GroupRankedLeague::Accountid),
    Key("seasonid", &GroupRankedLeague::Seasonid), Key("division", &GroupRankedLeague::Division),
    Key("prev_division", &GroupRankedLeague::PrevDivision), Key("max_division", &GroupRankedLeague::MaxDivision),
    Key("prev_max_division", &GroupRankedLeague::PrevMaxDivision),
    Key("whole_highest_division", &GroupRankedLeague::WholeHighestDivision),
    Key("received_whole_highest_division", &GroupRankedLeague::ReceivedWholeHighestDivision),
    Key("divisioncycleno", &GroupRankedLeague::Divisioncycleno), Key("elorating", &GroupRankedLeague::Elorating),
    Key("champsmatchno", &GroupRankedLeague::Champsmatchno), Key("maxranking", &GroupRankedLeague::Maxranking),
    Key("maxelorating", &GroupRankedLeague::Maxelorating), Key("divisions", &GroupRankedLeague::Divisions),
    Key("champions", &GroupRankedLeague::Champions), Key("divisionchanges", &GroupRankedLeague::Divisionchanges),
    Key("rankingchanges", &GroupRankedLeague::Rankingchanges), Key("season_records", &GroupRankedLeague::SeasonRecords),
    Key("newseason", &GroupRankedLeague::Newseason), Key("season_close", &GroupRankedLeague::SeasonClose),
    Key("concluded", &GroupRankedLeague::Concluded), Key("champs_off", &GroupRankedLeague::ChampsOff),
    Key("exceed_giveup_limit", &GroupRankedLeague::ExceedGiveupLimit),
    Key("placement_result_division", &GroupRankedLeague::PlacementResultDivision),
    Key("final_rank", &GroupRankedLeague::FinalRank), Key("new_account", &GroupRankedLeague::NewAccount),
    Key("goal_difference", &GroupRankedLeague::GoalDifference), Key("rank_engage", &GroupRankedLeague::RankEngage),
    Key("reward_count", &GroupRankedLeague::RewardCount), Key("updated_at", &GroupRankedLeague::UpdatedAt),
    Key("rank_competent_support", &GroupRankedLeague::RankCompetentSupport))

VEXO_RECORD(GroupRankedManagerChampionsStatus, Key("relegate", &GroupRankedManagerChampionsStatus::Relegate),
            Key("ranking", &GroupRankedManagerChampionsStatus::Ranking),
            Key("sequenceid", &GroupRankedManagerChampionsStatus::Sequenceid),
            Key("relegate_time", &GroupRankedManagerChampionsStatus::RelegateTime))

VEXO_RECORD(GroupRankedManagerDivisionDistribution,
            Key("distribution", &GroupRankedManagerDivisionDistribution::Distribution))

VEXO_RECORD(LeaderboardDetails, Key("accountlevel", &LeaderboardDetails::Accountlevel),
            Key("crestid", &LeaderboardDetails::Crestid), Key("draws", &LeaderboardDetails::Draws),
            Key("losts", &LeaderboardDetails::Losts), Key("wons", &LeaderboardDetails::Wons),
            Key("name", &LeaderboardDetails::Name))

VEXO_RECORD(Top100, Key("accountid", &Top100::Accountid), Key("details", &Top100::Details), Key("elo", &Top100::Elo),
            Key("originalrank", &Top100::Originalrank), Key("rank", &Top100::Rank))

VEXO_RECORD(GroupRankedChampionsTop100, Key("top100", &GroupRankedChampionsTop100::Top100),
            Key("sequenceid", &GroupRankedChampionsTop100::Sequenceid))

VEXO_RECORD(SeasonInfo_Current, Key("seasonid", &SeasonInfo_Current::Seasonid),
            Key("start_at", &SeasonInfo_Current::StartAt), Key("end_at", &SeasonInfo_Current::EndAt),
            Key("initial_division_reward_group", &SeasonInfo_Current::InitialDivisionRewardGroup),
            Key("division_reward_group", &SeasonInfo_Current::DivisionRewardGroup),
            Key("rank_reward_group", &SeasonInfo_Current::RankRewardGroup),
            Key("round_index", &SeasonInfo_Current::RoundIndex), Key("rounds", &SeasonInfo_Current::Rounds))

VEXO_RECORD(SeasonInfo_Next, Key("seasonid", &SeasonInfo_Next::Seasonid), Key("start_at", &SeasonInfo_Next::StartAt))

VEXO_RECORD(SeasonInfo_Prev, Key("seasonid", &SeasonInfo_Prev::Seasonid))

VEXO_RECORD(SeasonInfo, Key("current", &SeasonInfo::Current), Key("next", &SeasonInfo::Next),
            Key("prev", &SeasonInfo::Prev))

VEXO_RECORD(SeasonReward_Division, Key("reward", &SeasonReward_Division::Reward),
            Key("championship_participation", &SeasonReward_Division::ChampionshipParticipation))

VEXO_RECORD(SeasonReward_Rank, Key("circuit_point", &SeasonReward_Rank::CircuitPoint),
            Key("reward", &SeasonReward_Rank::Reward), Key("star", &SeasonReward_Rank::Star))

VEXO_RECORD(SeasonReward, Key("division", &SeasonReward::Division), Key("rank", &SeasonReward::Rank))

VEXO_RECORD(SeasonHistory, Key("accountid", &SeasonHistory::Accountid), Key("seasontype", &SeasonHistory::Seasontype),
            Key("seasonid", &SeasonHistory::Seasonid), Key("maxdivision", &SeasonHistory::Maxdivision),
            Key("maxelorating", &SeasonHistory::Maxelorating), Key("division", &SeasonHistory::Division),
            Key("maxgoals", &SeasonHistory::Maxgoals), Key("maxstreaks", &SeasonHistory::Maxstreaks),
            Key("goals", &SeasonHistory::Goals), Key("record", &SeasonHistory::Record),
            Key("current", &SeasonHistory::Current), Key("joined", &SeasonHistory::Joined),
            Key("created_at", &SeasonHistory::CreatedAt),
            Key("manofthematch_count", &SeasonHistory::ManofthematchCount), Key("avgrating", &SeasonHistory::Avgrating))

VEXO_RECORD(ChampionshipLeagueRoundSummary_RoundRecord, Key("win", &ChampionshipLeagueRoundSummary_RoundRecord::Win),
            Key("draw", &ChampionshipLeagueRoundSummary_RoundRecord::Draw),
            Key("lose", &ChampionshipLeagueRoundSummary_RoundRecord::Lose),
            Key("goal_for", &ChampionshipLeagueRoundSummary_RoundRecord::GoalFor),
            Key("goal_against", &ChampionshipLeagueRoundSummary_RoundRecord::GoalAgainst),
            Key("match_count", &ChampionshipLeagueRoundSummary_RoundRecord::MatchCount))

VEXO_RECORD(ChampionshipLeagueRoundSummary, Key("is_playoff", &ChampionshipLeagueRoundSummary::IsPlayoff),
            Key("go_playoff", &ChampionshipLeagueRoundSummary::GoPlayoff),
            Key("point", &ChampionshipLeagueRoundSummary::Point),
            Key("max_point", &ChampionshipLeagueRoundSummary::MaxPoint),
            Key("rank", &ChampionshipLeagueRoundSummary::Rank),
            Key("round_record", &ChampionshipLeagueRoundSummary::RoundRecord))

} // namespace VEXO::Server
