#pragma once

#include "Game/ConstantData/MatchConstants.h"
#include "Game/ConstantData/StaticTables.h"
#include "Server/RankedRecords.h"

namespace VEXO::Game {

/// The ladder of the ranked modes, under the server's numbers: the smaller, the higher.
enum class RankDivisions : std::int64_t {
    DivisionUnrated = 0,
    DivisionSuperChampions = 800,
    DivisionChampions = 900,
    DivisionSuperChallenge = 1000,
    DivisionChallengeOne = 1100,
    DivisionChallengeTwo = 1200,
    DivisionChallengeThree = 1300,
    DivisionWorldClassOne = 2000,
    DivisionWorldClassTwo = 2100,
    DivisionWorldClassThree = 2200,
    DivisionProOne = 2300,
    DivisionProTwo = 2400,
    DivisionProThree = 2500,
    DivisionSemiProOne = 2600,
    DivisionSemiProTwo = 2700,
    DivisionSemiProThree = 2800,
    DivisionAmateurOne = 2900,
    DivisionAmateurTwo = 3000,
    DivisionAmateurThree = 3100,
};

constexpr std::int64_t ValueOf(RankDivisions division) {
    return static_cast<std::int64_t>(division);
}

/// The two ends of the clubs' ladder, whose fifty steps lie ten apart.
enum class ClubRankDivision : std::int64_t { ClubRankDivision1 = 10010, ClubRankDivision50 = 10500 };

/// The names of the ranked modes.
namespace RankDivisionsTypes {
inline constexpr auto RankTypeGroup = "normal";
inline constexpr auto RankTypeClub = "club";
inline constexpr auto RankTypeManager = "manager";
inline constexpr auto RankType2VS2 = "2vs2";
inline constexpr auto RankTypeSsf4VS4 = "ssf4vs4";
} // namespace RankDivisionsTypes

enum class RankedCycleResult { Promotion = 1, Relegation, Stay, Placement };
enum class MatchResultDescription { Win = 1, Draw, Lose, NoReward, Champs };
enum class MatchResultEnum { Win, Lose, Draw, Unplayed };

using MatchResults = std::vector<Ref<Server::MatchResult>>;
using DivisionChanges = std::vector<Ref<Server::GroupRankedDivisionChange>>;

/// An account's standing in one ranked mode. It shares its sub-records with the server's record, and never changes.
struct RankData {
    std::string Type;
    Ref<Server::GroupRankedChampions> ChampionsInfo;
    Ref<Server::GroupRankedDivisions> Divisions;
    bool IsExceedGiveUpLimit = false;
    DivisionChanges GroupRankedDivisionChange;
    Ref<Server::GroupRankedSeasonRecords> GroupRankedSeasonRecords;
    std::int64_t SeasonId = 0;
    std::int64_t Division = 0;
    std::int64_t PrevDivision = 0;
    std::int64_t MaxDivision = 0;
    bool Concluded = false;
    bool IsSeasonClosed = false;
    bool IsNewSeason = false;
    bool IsChampionsEnabled = false;
    std::int64_t GiveUpCount = 0;
    double EloRating = 0;
    double MaxEloRating = 0;
    std::int64_t MaxRanking = 0;
    /// 0 until the placement is finished.
    std::int64_t PlacementResultDivision = 0;
    std::optional<std::int64_t> FinalRank;

    /// True only between the last placement match and the server's verdict.
    bool AllPlacementMatchDone() const;
    /// Those of the current cycle, oldest first.
    MatchResults CycleResults() const { return Divisions ? Divisions->CycleResults : MatchResults(); }
};

struct RankMatchesStatistic {
    int Wins = 0;
    int Draws = 0;
    int Loses = 0;

    bool operator==(const RankMatchesStatistic&) const = default;
};

struct SeasonLabel {
    std::int64_t Year = 0;
    std::int64_t Number = 0;

    bool operator==(const SeasonLabel&) const = default;
};

/// The rules of the ladders. A division's index counts from the bottom; the unrated division comes after the top.
class RankHandler {
public:
    using ItemCounts = std::vector<Ref<Server::StaticItemCount>>;

    static constexpr int MaxPlacementMatchRound = RankModeConstants::MaxPlacementMatchRound;
    /// What `GetCurrentDivision` gives in place of a division.
    static constexpr std::int64_t PlacementInProgressCode = 3101;
    static constexpr std::int64_t NotPlayedCode = 3102;

    /// The short codes, such as "CLG1", that name the divisions' art.
    static const OrderedMap<RankDivisions, std::string>& DivisionNames();
    static const std::vector<RankDivisions>& DivisionOrdered();

    static Ref<RankData> ParseRankData(const Server::GroupRankedLeague& groupRankedInfo, std::string type);
    /// 20241 is the first season of 2024.
    static SeasonLabel GetSeasonYearAndNumber(std::int64_t seasonId);

    static std::optional<RankDivisions> GetDivisionFromValue(std::int64_t value);
    static std::optional<RankDivisions> GetNextDivision(RankDivisions currentDivision);
    static std::optional<int> GetDivisionIndex(RankDivisions division);
    static std::optional<int> GetDivisionIndex(std::int64_t divisionId);
    static RankDivisions GetDivisionByIndex(int index) { return DivisionOrdered().at(index); }
    static bool IsOwnerAChampion(RankDivisions ownerDivision);
    static bool IsFirstDivision(const std::string& rankType, std::int64_t divisionId);
    static bool IsLastDivision(const std::string& rankType, std::int64_t divisionId);

    static std::optional<ClubRankDivision> GetClubRankDivisionFromValue(std::int64_t value);
    static std::optional<ClubRankDivision> GetNextClubDivision(ClubRankDivision currentDivision);
    static std::optional<int> GetDivisionIndex(ClubRankDivision division);
    static std::optional<int> GetClubRankDivisionIndex(std::int64_t divisionId);

    /// The score at the end of the cycle if every remaining match is won.
    static std::int64_t CalculateMaxScores(std::int64_t earnedScores, std::int64_t playedGames);
    /// Goals alone decide: a shoot-out leaves a draw.
    static MatchResultEnum ScoreToResult(std::int64_t myScore, std::int64_t opponentScore);
    static RankMatchesStatistic GetMatchesStatistic(const MatchResults& matches);
    /// Where the cycle is heading: up once the promotion score is reached, down once staying is out of reach.
    static RankedCycleResult CurrentManagerRankedCycleResult(const Ref<Server::GroupRankedDivisions>& divisionsData,
                                                             const std::string& rankType,
                                                             std::int64_t placementResultDivision,
                                                             std::int64_t division);

    /// Whether a match has been played this season.
    static bool HasDivision(const RankData& rankData);
    static bool AllPlacementMatchesCompleted(const std::string& rankType, std::int64_t placementResultDivision);
    static RankDivisions GetRankToDisplay(const Ref<RankData>& rankData);
    static std::int64_t GetCurrentDivision(const Ref<RankData>& rankData);
    /// These two throw `InvalidOperationError` when every entry is null.
    static std::vector<Ref<RankData>> ExistingRanks(std::vector<Ref<RankData>> rankData);
    static Ref<RankData> GetRankDataWithHighestDivision(std::vector<Ref<RankData>> rankData);

    /// These two throw `KeyNotFoundError`.
    static ItemCounts GetDivisionReward(const DivisionRewardsTable& rewardGroups, std::int64_t rewardGroupId,
                                        std::int64_t maxDivision);
    static ItemCounts GetRankReward(const RankRewardsTable& rewardsTable, std::int64_t groupId, std::int64_t rankId);
};

/// The name of a division of the manager mode.
std::string ManagerDivisionName(std::int64_t division);
/// The division's name, or else that there is none yet or that the placement is under way.
std::string GetRankOrLackOfRankLocalizedString(const Ref<RankData>& rankData);

} // namespace VEXO::Game
