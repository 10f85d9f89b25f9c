/*
 * Joins streams of several stores into the rows that show a season's rewards. The Select functions
 * only choose the inputs and hand their latest values to the plain functions at the end, which
 * compute the rows from their arguments alone. Division rows are made in two stages:
 * CollectSeasonEndRewards works out one entry per division, and the conclusion and division
 * functions turn these into rows marked for the user. A combined stream stays silent until each of
 * its inputs has delivered a value.
 */
#include "Game/Store/Season/SeasonStateSelectors.h"

#include "Game/Logger/Loggers.h"
#include "Game/Store/Season/SeasonState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/SyncTime/SyncTimeState.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace VEXO::Game::SeasonStateSelectors {
namespace {

// Folds the inputs from the right: for a, b and c it builds (c), then (b, c), then (a, b, c). The
// tuple thus keeps the order of the arguments, which std::apply in Combine relies on.
template <class First, class... Rest>
auto LatestOf(const Observable<First>& first, const Observable<Rest>&... rest) {
    if constexpr (sizeof...(Rest) == 0) {
        // Even a single value is wrapped in a tuple, so that the step above it can join it with
        // tuple_cat.
        return first.Select([](const First& value) { return std::tuple(value); });
    } else {
        return first.CombineLatest(LatestOf(rest...), [](const First& value, const std::tuple<Rest...>& others) {
            return std::tuple_cat(std::tuple(value), others);
        });
    }
}

/// `function` of the latest value of each input.
template <class Function, class... Values>
auto Combine(Function function, const Observable<Values>&... inputs) {
    // The function is captured by copy because the stream outlives this call. Inputs must be
    // listed in the order of its parameters; two swapped inputs of the same type, such as two
    // ranks, would still compile.
    return LatestOf(inputs...).Select(
        [=](const std::tuple<Values...>& values) { return std::apply(function, values); });
}

// The tables and the distribution are keyed by the division's number written as text.
std::string KeyOf(RankDivisions division) {
    return std::to_string(ValueOf(division));
}

void Append(SeasonEndRewardItems& rewards, const RankHandler::ItemCounts& items) {
    for (const auto& item : items)
        rewards.push_back({.ItemId = item->Itemcode, .Count = item->Count});
}

SeasonEndRewardItems ByItemCode(const RankHandler::ItemCounts& items) {
    SeasonEndRewardItems rewards;
    Append(rewards, items);
    // Entries with the same code are not merged, and the stable sort keeps them in the order of
    // the table.
    std::ranges::stable_sort(rewards, {}, &SeasonEndRewardItemInfo::ItemId);
    return rewards;
}

/// The lower of the champions' two divisions also takes every rank beyond its range.
SeasonEndRewardItems CollectChampionRewards(RankDivisions division, const ChampionRewardsTable& championRewards,
                                            std::int64_t fromRank, std::int64_t toRank) {
    SeasonEndRewardItems rewards;
    for (const auto& [key, row] : *championRewards) {
        const int rank = std::stoi(key);
        // With a range of 11 to 100, a row for rank 150 is skipped for other divisions but taken
        // for DivisionChampions. A row below 11 is skipped in either case.
        if (rank >= fromRank && (rank <= toRank || division == RankDivisions::DivisionChampions))
            Append(rewards, row->Itemrewards);
    }
    return rewards;
}

// Yields up to three items, each tagged with the outcome that earns it. A part without an item
// code or a count is left out, and a null row gives an empty list.
SeasonEndRewardItems CollectTierRewards(const Ref<Server::StaticPromotionStayRelegation>& row) {
    if (!row)
        return {};
    SeasonEndRewardItems rewards;
    for (const auto& [part, outcome] :
         {std::pair(row->Promotion, RankedCycleResult::Promotion), std::pair(row->Stay, RankedCycleResult::Stay),
          std::pair(row->Relegation, RankedCycleResult::Relegation)}) {
        if (part && part->Itemid1 && part->Count1)
            rewards.push_back({*part->Itemid1, *part->Count1, outcome});
    }
    return rewards;
}

} // namespace

// Reads the stores once, at the moment of the call, so a caller that needs a later answer has to
// ask again. The time is that of the sync store, not the device's clock.
bool IsSeasonBeingSettled(StoreRegistry& stores) {
    return ManagerModeMatchSeasonHandler::IsCurrentSeasonCalculating(
        stores.GetState<SeasonState>().GroupRankedManagerSeasonInfoExpanded,
        stores.GetState<RankState>().RankManagerInformation,
        stores.GetStore<SyncTimeState::Store>().SynchronizedDate());
}

// The id and the end time come from different stores, so a change of either passes on a new pair
// with the latest value of the other.
Observable<std::pair<std::int64_t, DateTime>> SelectManagerModeSeasonIdChange(StoreRegistry& stores,
                                                                              CancellationToken token) {
    return Combine([](std::int64_t seasonId, DateTime end) { return std::pair(seasonId, end); },
                   stores.GetStore<RankState::Store>().SelectManagerSeasonId(token),
                   stores.GetStore<SeasonState::Store>().SelectRankedManagerSeasonEndTime(token));
}

Observable<std::vector<RankRewardInfo>> SelectManagerModeSeasonEndRankRewards(StoreRegistry& stores,
                                                                              CancellationToken token) {
    // The reward table is passed on again by every change of the static data, such as the item rows that the rewards
    // screen fetches when it opens, and the screen lays its rows out afresh for each value; only a new table counts.
    // The ranks pass on a change, so that a rank that comes back to an earlier value is shown again.
    const auto& ranks = stores.GetStore<RankState::Store>();
    return Combine(GetSeasonRankRewards, stores.GetStore<SeasonState::Store>().SelectRankRewardGroup(token),
                   stores.GetStore<StaticDataState::Store>().SelectRankRewardsTable(token).Distinct(),
                   ranks.SelectChampionsRank(token).Distinct(), ranks.SelectManagerModeMaxRanking(token).Distinct());
}

// Source of the two selectors below. Each call builds a chain of its own, so their subscriptions
// do not share results.
Observable<std::vector<SeasonEndReward>> CollectManagerModeSeasonEndRewards(StoreRegistry& stores,
                                                                            CancellationToken token) {
    const auto& tables = stores.GetStore<StaticDataState::Store>();
    return Combine(
        CollectSeasonEndRewards, stores.GetStore<RankState::Store>().SelectManagerModeRankingDistribution(token),
        tables.SelectChampionsRewardsTable(token), tables.SelectGroupRankTableManageModeChampionsLeague(token),
        tables.SelectGroupRankTableManageModeDivisionConclusionReward(token));
}

// Stays silent while the current season has no division reward group, since that input then
// delivers nothing.
Observable<std::vector<DivisionRewardInfo>> SelectManagerModeSeasonEndDivisionRewards(StoreRegistry& stores,
                                                                                      CancellationToken token) {
    const auto& ranks = stores.GetStore<RankState::Store>();
    return Combine(CollectSeasonEndDivisionRewards, CollectManagerModeSeasonEndRewards(stores, token),
                   stores.GetStore<StaticDataState::Store>().SelectDivisionRewardsTable(token),
                   stores.GetStore<SeasonState::Store>().SelectDivisionRewardGroup(token),
                   ranks.SelectManagerModeMaxDivision(token), ranks.SelectManagerRankDivision(token));
}

// Needs no reward group, so it can deliver rows when the division rewards cannot. The items are
// the ones collected for the champions' ranks or for promotion, stay and relegation.
Observable<std::vector<DivisionRewardInfo>> SelectManagerModeSeasonEndConclusionRewards(StoreRegistry& stores,
                                                                                        CancellationToken token) {
    const auto& ranks = stores.GetStore<RankState::Store>();
    return Combine(CollectSeasonEndConclusionRewards, CollectManagerModeSeasonEndRewards(stores, token),
                   ranks.SelectManagerModeMaxDivision(token), ranks.SelectManagerRankDivision(token));
}

// Each key of the group's table is the last rank of a bracket, and the first rank follows from the
// bracket before. Keys 3, 10 and 50 give 1 to 3, 4 to 10 and 11 to 50. A rank of 0, or one past
// the last key, marks no bracket.
std::vector<RankRewardInfo> GetSeasonRankRewards(std::int64_t rankRewardGroup, const RankRewardsTable& rewardsTable,
                                                 std::int64_t currentRank, std::int64_t highestRank) {
    // Keyed by number because the brackets must be walked in rising order; as text, "10" would
    // sort before "3" and spoil the lower bounds.
    std::map<int, SeasonEndRewardItems> itemsByLastRank;
    for (const auto& [key, row] : rewardsTable->ValueOr(std::to_string(rankRewardGroup)))
        itemsByLastRank.emplace(std::stoi(key), ByItemCode(row->Items));

    std::vector<RankRewardInfo> brackets;
    for (const auto& [high, items] : itemsByLastRank) {
        const std::int64_t low = brackets.empty() ? 1 : brackets.back().High + 1;
        brackets.push_back({.Low = low,
                            .High = high,
                            .IsCurrent = low <= currentRank && currentRank <= high,
                            .IsHighest = low <= highestRank && highestRank <= high,
                            .Group = static_cast<int>(brackets.size()) + 1,
                            .Items = items});
    }
    return brackets;
}

// Walks the divisions in the reverse of DivisionOrdered, carrying the last ranking and the sum of
// shares from one to the next, so the order of the loop matters. Champion divisions get a range of
// rankings: limits of 10 and 100 give 1 to 10 and 11 to 100. The others get a cumulative
// percentage.
std::vector<SeasonEndReward> CollectSeasonEndRewards(const DivisionShares& distribution,
                                                     const ChampionRewardsTable& championRewards,
                                                     const ChampionsLeagueTable& championsLeagueData,
                                                     const ConclusionRewardsTable& divisionConclusionRewards) {
    std::vector divisions(RankHandler::DivisionOrdered().rbegin(), RankHandler::DivisionOrdered().rend());
    // Unrated gets no entry, and its share is kept out of the total as well.
    std::erase(divisions, RankDivisions::DivisionUnrated);
    double allShares = 0;
    for (const RankDivisions division : divisions)
        allShares += distribution.ValueOr(KeyOf(division));

    std::vector<SeasonEndReward> rewards;
    double sharesSoFar = 0;
    std::int64_t lastRanking = 0;
    for (const RankDivisions division : divisions) {
        const std::string key = KeyOf(division);
        // Champions show no percentage but still count towards those that follow: shares of 1, 3
        // and 16, the first a champion's, give 20 and 100 percent for the other two.
        sharesSoFar += distribution.ValueOr(key);
        SeasonEndReward reward{.Division = division};
        if (RankHandler::IsOwnerAChampion(division)) {
            reward.FromRanking = lastRanking + 1;
            lastRanking = championsLeagueData->at(key)->Ranking;
            reward.ToRanking = lastRanking;
            reward.Rewards = CollectChampionRewards(division, championRewards, *reward.FromRanking, lastRanking);
        } else {
            // With no shares at all the ratio is 0, which avoids dividing by zero.
            reward.Ratio = allShares > 0 ? std::min(static_cast<float>(sharesSoFar / allShares) * 100, 100.0f) : 0;
            reward.Rewards = CollectTierRewards(divisionConclusionRewards->at(key));
        }
        rewards.push_back(std::move(reward));
    }
    return rewards;
}

// Keeps the order of the entries and marks the user's current and highest division, which may be
// the same row. A division that has no entry, such as unrated, marks none.
std::vector<DivisionRewardInfo> CollectSeasonEndConclusionRewards(const std::vector<SeasonEndReward>& seasonRewards,
                                                                  std::int64_t maxDivision,
                                                                  std::int64_t currentDivision) {
    std::vector<DivisionRewardInfo> rows;
    for (const auto& reward : seasonRewards) {
        rows.push_back({.DivisionId = reward.Division,
                        .Ratio = reward.Ratio,
                        .LoRange = reward.FromRanking,
                        .HiRange = reward.ToRanking,
                        .IsCurrent = ValueOf(reward.Division) == currentDivision,
                        .IsMax = ValueOf(reward.Division) == maxDivision,
                        .RewardItems = reward.Rewards});
    }
    return rows;
}

// Takes the conclusion rows and replaces their items with those of the season's reward group. An
// unknown group gives no rows at all, while a division missing from a known group keeps its row
// without items.
std::vector<DivisionRewardInfo> CollectSeasonEndDivisionRewards(const std::vector<SeasonEndReward>& seasonRewards,
                                                                const DivisionRewardsTable& rewardsTable,
                                                                std::int64_t rewardGroup, std::int64_t maxDivision,
                                                                std::int64_t currentDivision) {
    const std::string groupKey = std::to_string(rewardGroup);
    const auto* group = rewardsTable->TryGet(groupKey);
    if (!group) {
        Loggers::DefaultLogger.LogWarning("Cant find division reward for " + groupKey + " reward group");
        return {};
    }
    auto rows = CollectSeasonEndConclusionRewards(seasonRewards, maxDivision, currentDivision);
    for (auto& row : rows) {
        const auto* items = group->TryGet(KeyOf(row.DivisionId));
        // Assigned in both cases, because the row still holds the conclusion items; an empty
        // optional tells a missing entry from an empty list.
        row.RewardItems = items ? std::optional(ByItemCode(*items)) : std::nullopt;
    }
    return rows;
}

} // namespace VEXO::Game::SeasonStateSelectors
