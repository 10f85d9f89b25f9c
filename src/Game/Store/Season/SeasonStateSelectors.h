#pragma once

#include "Game/Store/Rank/RankState.h"

namespace VEXO::Game {

struct SeasonEndRewardItemInfo {
    std::int64_t ItemId = 0;
    std::int64_t Count = 0;
    /// For the reward of a cycle, the ending that pays it.
    std::optional<RankedCycleResult> Outcome;

    bool operator==(const SeasonEndRewardItemInfo&) const = default;
};
using SeasonEndRewardItems = std::vector<SeasonEndRewardItemInfo>;

/// What playing in one division pays. The champions' divisions have a range of ranks, the others a ratio.
struct SeasonEndReward {
    RankDivisions Division{};
    std::optional<std::int64_t> FromRanking;
    std::optional<std::int64_t> ToRanking;
    /// The percentage of managers in this division or above it.
    std::optional<float> Ratio;
    SeasonEndRewardItems Rewards;
};

/// A row of the table of rewards by final rank. Both ends belong to its bracket.
struct RankRewardInfo {
    std::int64_t Low = 0;
    std::int64_t High = 0;
    bool IsCurrent = false;
    bool IsHighest = false;
    /// The bracket's number, from 1.
    int Group = 0;
    SeasonEndRewardItems Items;
};

/// A row of a table of rewards by division.
struct DivisionRewardInfo {
    RankDivisions DivisionId{};
    std::optional<float> Ratio;
    std::optional<std::int64_t> LoRange;
    std::optional<std::int64_t> HiRange;
    bool IsCurrent = false;
    bool IsMax = false;
    /// None when the reward group gives the division nothing at all.
    std::optional<SeasonEndRewardItems> RewardItems;
};

/// The season's reward tables, best first. A selector gives nothing until all that it combines has arrived, and
/// throws when the static tables lack a division.
namespace SeasonStateSelectors {

using Core::Store::StoreRegistry;
using ChampionRewardsTable = StaticTable<Server::StaticGROUPRANKTABLEMANAGEMODE_CHAMPIONS_MATCH_WIN_REWARD>;
using ChampionsLeagueTable = StaticTable<Server::StaticGROUPRANKTABLEMANAGEMODE_CHAMPIONS_LEAGUE>;
using ConclusionRewardsTable = StaticTable<Server::StaticPromotionStayRelegation>;

/// Whether the season has ended, by the server's clock, and the next has not begun.
bool IsSeasonBeingSettled(StoreRegistry& stores);
/// The account's season and the current season's end.
Observable<std::pair<std::int64_t, DateTime>> SelectManagerModeSeasonIdChange(StoreRegistry& stores,
                                                                              CancellationToken token = {});
Observable<std::vector<RankRewardInfo>> SelectManagerModeSeasonEndRankRewards(StoreRegistry& stores,
                                                                              CancellationToken token = {});
Observable<std::vector<SeasonEndReward>> CollectManagerModeSeasonEndRewards(StoreRegistry& stores,
                                                                            CancellationToken token = {});
Observable<std::vector<DivisionRewardInfo>> SelectManagerModeSeasonEndDivisionRewards(StoreRegistry& stores,
                                                                                      CancellationToken token = {});
Observable<std::vector<DivisionRewardInfo>> SelectManagerModeSeasonEndConclusionRewards(StoreRegistry& stores,
                                                                                        CancellationToken token = {});

std::vector<RankRewardInfo> GetSeasonRankRewards(std::int64_t rankRewardGroup, const RankRewardsTable& rewardsTable,
                                                 std::int64_t currentRank, std::int64_t highestRank);
std::vector<SeasonEndReward> CollectSeasonEndRewards(const DivisionShares& distribution,
                                                     const ChampionRewardsTable& championRewards,
                                                     const ChampionsLeagueTable& championsLeagueData,
                                                     const ConclusionRewardsTable& divisionConclusionRewards);
std::vector<DivisionRewardInfo> CollectSeasonEndConclusionRewards(const std::vector<SeasonEndReward>& seasonRewards,
                                                                  std::int64_t maxDivision,
                                                                  std::int64_t currentDivision);
std::vector<DivisionRewardInfo> CollectSeasonEndDivisionRewards(const std::vector<SeasonEndReward>& seasonRewards,
                                                                const DivisionRewardsTable& rewardsTable,
                                                                std::int64_t rewardGroup, std::int64_t maxDivision,
                                                                std::int64_t currentDivision);

} // namespace SeasonStateSelectors

} // namespace VEXO::Game
