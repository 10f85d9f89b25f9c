/*
 * Turns the server's ranked league record into a `RankData` and answers questions about it: which
 * division to show, what comes next on the ladder and how the current cycle will end. Two ladders
 * exist side by side: `RankDivisions`, whose order comes from the table in `DivisionNames`, and
 * the club divisions, whose order is computed from ids in steps of 10. Raw ids from the server are
 * checked against a ladder before they are returned as a division. Apart from two tables built on
 * first use, nothing is stored between calls.
 */
#include "Game/Handlers/Rank/RankHandler.h"

#include "Game/Localization/Localization.h"

#include <algorithm>

namespace VEXO::Game {
namespace {

using enum RankDivisions;
using enum ClubRankDivision;
using namespace RankDivisionsTypes;
using namespace RankModeConstants;

constexpr std::int64_t ClubDivisionStep = 10;
constexpr std::size_t YearDigits = 4;

/// The modes that place a newcomer before they give a division.
bool HasPlacement(const std::string& rankType) {
    return rankType == RankTypeGroup || rankType == RankTypeManager;
}

} // namespace

// True only in the gap between the last placement match and the arrival of its result: the matches
// are all there, but `PlacementResultDivision` is still 0. `AllPlacementMatchesCompleted` turns
// true only after that gap.
bool RankData::AllPlacementMatchDone() const {
    return Divisions && Divisions->CycleResults.size() == MaxPlacementMatchRound && PlacementResultDivision == 0;
}

// The order of the entries is the ladder itself, lowest division first. `DivisionOrdered`, the
// indices and the next division all follow from it, so a new division must be inserted at its
// rank, and `DivisionUnrated` must stay behind the real ones.
const OrderedMap<RankDivisions, std::string>& RankHandler::DivisionNames() {
    static const OrderedMap<RankDivisions, std::string> names{
        {DivisionAmateurThree, "AMA3"},    {DivisionAmateurTwo, "AMA2"},    {DivisionAmateurOne, "AMA1"},
        {DivisionSemiProThree, "SMP3"},    {DivisionSemiProTwo, "SMP2"},    {DivisionSemiProOne, "SMP1"},
        {DivisionProThree, "PRO3"},        {DivisionProTwo, "PRO2"},        {DivisionProOne, "PRO1"},
        {DivisionWorldClassThree, "WCL3"}, {DivisionWorldClassTwo, "WCL2"}, {DivisionWorldClassOne, "WCL1"},
        {DivisionChallengeThree, "CLG3"},  {DivisionChallengeTwo, "CLG2"},  {DivisionChallengeOne, "CLG1"},
        {DivisionSuperChallenge, "SCLG"},  {DivisionChampions, "CMPS"},     {DivisionSuperChampions, "SCMP"},
        {DivisionUnrated, "NORANK"},
    };
    return names;
}

const std::vector<RankDivisions>& RankHandler::DivisionOrdered() {
    static const auto ordered = DivisionNames().Keys();
    return ordered;
}

// The mode is supplied by the caller and later decides whether placement applies. `Divisions` may
// be null, in which case the give-up count is 0; note that `ChampsOff` is stored inverted.
Ref<RankData> RankHandler::ParseRankData(const Server::GroupRankedLeague& groupRankedInfo, std::string type) {
    return MakeRef<RankData>(RankData{
        .Type = std::move(type),
        .ChampionsInfo = groupRankedInfo.Champions,
        .Divisions = groupRankedInfo.Divisions,
        .IsExceedGiveUpLimit = groupRankedInfo.ExceedGiveupLimit,
        .GroupRankedDivisionChange = groupRankedInfo.Divisionchanges,
        .GroupRankedSeasonRecords = groupRankedInfo.SeasonRecords,
        .SeasonId = groupRankedInfo.Seasonid,
        .Division = groupRankedInfo.Division,
        .PrevDivision = groupRankedInfo.PrevDivision,
        .MaxDivision = groupRankedInfo.MaxDivision,
        .Concluded = groupRankedInfo.Concluded,
        .IsSeasonClosed = groupRankedInfo.SeasonClose,
        .IsNewSeason = groupRankedInfo.Newseason,
        .IsChampionsEnabled = !groupRankedInfo.ChampsOff,
        .GiveUpCount = groupRankedInfo.Divisions ? groupRankedInfo.Divisions->GiveupCount : 0,
        .EloRating = groupRankedInfo.Elorating,
        .MaxEloRating = groupRankedInfo.Maxelorating,
        .MaxRanking = groupRankedInfo.Maxranking,
        .PlacementResultDivision = groupRankedInfo.PlacementResultDivision,
        .FinalRank = groupRankedInfo.FinalRank,
    });
}

// The first four digits are the year and the rest is the number: 202403 gives 2024 and 3, while
// 2024 alone gives number 0. An id with fewer than four digits gives a default label.
SeasonLabel RankHandler::GetSeasonYearAndNumber(std::int64_t seasonId) {
    const std::string digits = std::to_string(seasonId);
    if (digits.size() < YearDigits)
        return {};
    return {.Year = std::stoll(digits.substr(0, YearDigits)),
            .Number = digits.size() > YearDigits ? std::stoll(digits.substr(YearDigits)) : 0};
}

std::optional<RankDivisions> RankHandler::GetDivisionFromValue(std::int64_t value) {
    // The cast accepts numbers that match no enumerator, so the lookup is what makes the result a
    // real division.
    const RankDivisions division{value};
    return DivisionNames().contains(division) ? std::optional(division) : std::nullopt;
}

std::optional<RankDivisions> RankHandler::GetNextDivision(RankDivisions currentDivision) {
    // Must come before the index step: `DivisionSuperChampions` has index 17, and index 18 is
    // `DivisionUnrated`, which is no promotion.
    if (currentDivision == DivisionSuperChampions)
        return std::nullopt;
    const auto index = GetDivisionIndex(currentDivision);
    // Unrated and unknown divisions enter at the bottom of the ladder. Others move one up, as from
    // `DivisionProOne` at index 8 to `DivisionWorldClassThree` at 9.
    if (!index || currentDivision == DivisionUnrated)
        return DivisionAmateurThree;
    return GetDivisionByIndex(*index + 1);
}

std::optional<int> RankHandler::GetDivisionIndex(RankDivisions division) {
    const auto& ordered = DivisionOrdered();
    const auto found = std::ranges::find(ordered, division);
    if (found == ordered.end())
        return std::nullopt;
    return found - ordered.begin();
}

std::optional<int> RankHandler::GetDivisionIndex(std::int64_t divisionId) {
    return GetDivisionIndex(RankDivisions{divisionId});
}

bool RankHandler::IsOwnerAChampion(RankDivisions ownerDivision) {
    return ownerDivision == DivisionSuperChampions || ownerDivision == DivisionChampions;
}

bool RankHandler::IsFirstDivision(const std::string& rankType, std::int64_t divisionId) {
    if (rankType == RankTypeClub)
        return ClubRankDivision{divisionId} == ClubRankDivision1;
    // A mode that is neither club, group nor manager has no first division here, so the answer is
    // false whatever the id.
    return HasPlacement(rankType) && RankDivisions{divisionId} == DivisionOrdered().front();
}

bool RankHandler::IsLastDivision(const std::string& rankType, std::int64_t divisionId) {
    if (rankType == RankTypeClub)
        return ClubRankDivision{divisionId} == ClubRankDivision50;
    return HasPlacement(rankType) && RankDivisions{divisionId} == DivisionOrdered().back();
}

std::optional<ClubRankDivision> RankHandler::GetClubRankDivisionFromValue(std::int64_t value) {
    const ClubRankDivision division{value};
    // Being in range is not enough: an id between two steps, such as one ending in 5, names no
    // club division.
    if (division < ClubRankDivision1 || division > ClubRankDivision50 || value % ClubDivisionStep != 0)
        return std::nullopt;
    return division;
}

std::optional<ClubRankDivision> RankHandler::GetNextClubDivision(ClubRankDivision currentDivision) {
    // An id off the ladder starts at the first division, while `ClubRankDivision50` plus one step
    // fails the range check and so has no next division.
    if (!GetDivisionIndex(currentDivision))
        return ClubRankDivision1;
    return GetClubRankDivisionFromValue(static_cast<std::int64_t>(currentDivision) + ClubDivisionStep);
}

std::optional<int> RankHandler::GetDivisionIndex(ClubRankDivision division) {
    return GetClubRankDivisionIndex(static_cast<std::int64_t>(division));
}

std::optional<int> RankHandler::GetClubRankDivisionIndex(std::int64_t divisionId) {
    if (!GetClubRankDivisionFromValue(divisionId))
        return std::nullopt;
    // An id 20 above `ClubRankDivision1` has index 2. The check above guarantees that the division
    // leaves no remainder.
    return (divisionId - static_cast<std::int64_t>(ClubRankDivision1)) / ClubDivisionStep;
}

std::int64_t RankHandler::CalculateMaxScores(std::int64_t earnedScores, std::int64_t playedGames) {
    // The score if every game left in the cycle is won. `playedGames` must not exceed
    // `MaxDivisionsMatchRound`, or the result drops below the points already earned.
    return earnedScores + MathResultWinPoint * (MaxDivisionsMatchRound - playedGames);
}

MatchResultEnum RankHandler::ScoreToResult(std::int64_t myScore, std::int64_t opponentScore) {
    if (myScore == opponentScore)
        return MatchResultEnum::Draw;
    return myScore > opponentScore ? MatchResultEnum::Win : MatchResultEnum::Lose;
}

RankMatchesStatistic RankHandler::GetMatchesStatistic(const MatchResults& matches) {
    RankMatchesStatistic statistic;
    for (const auto& match : matches) {
        const auto result = ScoreToResult(match->Mygoals, match->Opponentgoals);
        // Each comparison adds 1 or 0, and exactly one of the three holds for a match, so the
        // counters add up to the number of matches.
        statistic.Wins += result == MatchResultEnum::Win;
        statistic.Draws += result == MatchResultEnum::Draw;
        statistic.Loses += result == MatchResultEnum::Lose;
    }
    return statistic;
}

RankedCycleResult RankHandler::CurrentManagerRankedCycleResult(const Ref<Server::GroupRankedDivisions>& divisionsData,
                                                               const std::string& rankType,
                                                               std::int64_t placementResultDivision,
                                                               std::int64_t division) {
    // Placement is settled first because `division` carries no meaning for the cycle until a
    // placement result exists.
    if (!AllPlacementMatchesCompleted(rankType, placementResultDivision))
        return RankedCycleResult::Placement;

    // Stands in when the server sent no cycle, with no matches played, so that the tests below
    // need no null case.
    static const Server::GroupRankedDivisions freshCycle{.RelegationScore = 10, .PromotionScore = 20};
    const auto& cycle = divisionsData ? *divisionsData : freshCycle;
    // Reaching the promotion score is enough, even with games left. At the top there is no next
    // division, so the account goes on to the stay test.
    if (cycle.Score >= cycle.PromotionScore && GetNextDivision(RankDivisions{division}))
        return RankedCycleResult::Promotion;
    // With 4 points and a relegation score of 10, an account stays as long as its remaining games
    // can still bring 6. In the first division it stays regardless, as there is nothing below.
    const bool canStay = CalculateMaxScores(cycle.Score, std::ssize(cycle.CycleResults)) >= cycle.RelegationScore;
    return canStay || IsFirstDivision(rankType, division) ? RankedCycleResult::Stay : RankedCycleResult::Relegation;
}

// Judged by matches played in the season record, not by the `Division` field: a single draw is
// enough, and a missing record means no division.
bool RankHandler::HasDivision(const RankData& rankData) {
    const auto& records = rankData.GroupRankedSeasonRecords;
    return records && (records->Wons != 0 || records->Draws != 0 || records->Losts != 0);
}

bool RankHandler::AllPlacementMatchesCompleted(const std::string& rankType, std::int64_t placementResultDivision) {
    // Modes without placement count as completed at once; for the others a result of 0 means
    // placement is still open.
    return !HasPlacement(rankType) || placementResultDivision != 0;
}

RankDivisions RankHandler::GetRankToDisplay(const Ref<RankData>& rankData) {
    if (!rankData || !HasDivision(*rankData) ||
        !AllPlacementMatchesCompleted(rankData->Type, rankData->PlacementResultDivision))
        return DivisionUnrated;
    // An id that is not in the table is shown as unrated rather than passed on.
    return GetDivisionFromValue(rankData->Division).value_or(DivisionUnrated);
}

// Two of the three outcomes are codes, not division ids, so callers must test for `NotPlayedCode`
// and `PlacementInProgressCode` before using the result as a division.
std::int64_t RankHandler::GetCurrentDivision(const Ref<RankData>& rankData) {
    if (!rankData || !HasDivision(*rankData))
        return NotPlayedCode;
    return rankData->PlacementResultDivision == 0 ? PlacementInProgressCode : rankData->Division;
}

// Works on its own copy of the list and throws when nothing but nulls was given, so the result has
// at least one element and no null ones.
std::vector<Ref<RankData>> RankHandler::ExistingRanks(std::vector<Ref<RankData>> rankData) {
    std::erase_if(rankData, [](const Ref<RankData>& rank) { return !rank; });
    if (rankData.empty())
        throw InvalidOperationError("Rank data should exist here");
    return rankData;
}

Ref<RankData> RankHandler::GetRankDataWithHighestDivision(std::vector<Ref<RankData>> rankData) {
    const auto ranks = ExistingRanks(std::move(rankData));
    Ref<RankData> highest;
    for (const auto& rank : ranks) {
        // A smaller id is a higher division. The strict comparison keeps the earlier rank on a
        // tie.
        if (HasDivision(*rank) && (!highest || rank->Division < highest->Division))
            highest = rank;
    }
    // When no rank has a match played, the first existing one is returned, so the result is never
    // null.
    return highest ? highest : ranks.front();
}

RankHandler::ItemCounts RankHandler::GetDivisionReward(const DivisionRewardsTable& rewardGroups,
                                                       std::int64_t rewardGroupId, std::int64_t maxDivision) {
    // Both levels are keyed by the id written as decimal text. The table itself must not be null.
    return rewardGroups->at(std::to_string(rewardGroupId)).at(std::to_string(maxDivision));
}

RankHandler::ItemCounts RankHandler::GetRankReward(const RankRewardsTable& rewardsTable, std::int64_t groupId,
                                                   std::int64_t rankId) {
    return rewardsTable->at(std::to_string(groupId)).at(std::to_string(rankId))->Items;
}

std::string ManagerDivisionName(std::int64_t division) {
    return Core::ServiceLocator::Get<Localization>().GetDivisionName(static_cast<int>(division), RankTypeManager);
}

std::string GetRankOrLackOfRankLocalizedString(const Ref<RankData>& rankData) {
    const auto& localization = Core::ServiceLocator::Get<Localization>();
    // The checks run from least to most progress: no matches, then placement, then a division.
    // Only the last may use `Division` for a name.
    if (!rankData || !RankHandler::HasDivision(*rankData))
        return localization.GetStringByPrefix("$M_DIVISIONNAME_NEW_0000");
    if (!RankHandler::AllPlacementMatchesCompleted(rankData->Type, rankData->PlacementResultDivision))
        return localization.GetStringByPrefix("$M_RANKEDMATCH_PLACEMENT_INPROGRESS");
    return localization.GetDivisionName(static_cast<int>(rankData->Division), rankData->Type);
}

} // namespace VEXO::Game
