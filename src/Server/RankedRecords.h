/*
 * Declares the data that the server exchanges about ranked play: a user's standing, its history,
 * leaderboards, season dates, rewards and the manager mode's hours. The structs hold values and no
 * logic, so nothing here recomputes a total or checks one field against another.
 * `GroupRankedLeague` is the centre, with the current cycle, the champions stage and the season's
 * totals hanging from it, while the season and leaderboard records stand apart. Where modes share
 * a layout they share the type through an alias, so the type alone does not tell which mode an
 * object came from. `std::optional` marks values whose absence differs from zero or false.
 */
#pragma once

#include "Engine/Base/DateTime.h"
#include "Engine/Json/Record.h"
#include "Server/BaseResponse.h"
#include "Server/CommonRecords.h"
#include "Server/MatchFactRecords.h"
#include "Server/MatchRecords.h"

namespace VEXO::Server {

struct ManagerModeResetTimeResponse : BaseResponse {
    /// Matches played in this period, or -1.
    std::int64_t PlayCount = 0;
    /// Hours of the day. An absent list says nothing of them, where an empty one says there are none.
    std::optional<std::vector<std::int64_t>> ResetTimes;
    // Defined by the macro table in the .cpp file. A field added to a struct without an entry
    // there still compiles but has no JSON key. The function is static, so the schema follows the
    // type named in the code, not the object that a base reference points to.
    static const Schema& Keys();
};

/// Hours of the day; an end that is not above the start lies on the next day.
struct TimeFrame {
    // With `Start` 22 and `End` 3, the end is not above the start, so the frame runs over midnight
    // for 3 + 24 - 22 = 5 hours. Equal values mean a full day, not an empty frame: 9 and 9 give 9
    // + 24 - 9 = 24. A default-constructed frame, 0 to 0, therefore covers a whole day.
    std::int64_t End = 0;
    std::int64_t Start = 0;
    static const Schema& Keys();
};

struct ManagerModeTimeLimitResponse : BaseResponse {
    std::vector<Ref<TimeFrame>> Data;
    static const Schema& Keys();
};

/// The standing in the current cycle.
struct GroupRankedDivisions {
    std::int64_t RelegationScore = 0;
    std::int64_t PromotionScore = 0;
    std::int64_t Score = 0;
    /// Oldest first.
    std::vector<Ref<MatchResult>> CycleResults;
    std::int64_t GiveupCount = 0;
    static const Schema& Keys();
};

struct GroupRankedChampions {
    // An empty optional means that no such time is recorded. Check that before comparing two of
    // them: `std::optional` orders an empty value ahead of any time, so an unset `RelegatedAt`
    // would count as earlier than a set `PromotedAt`.
    std::optional<DateTime> EnterAt;
    std::int64_t Wons = 0;
    std::int64_t Draws = 0;
    std::int64_t Losts = 0;
    std::vector<std::int64_t> Rankinghistory;
    std::optional<DateTime> RelegatedAt;
    std::optional<DateTime> PromotedAt;
    std::optional<DateTime> LastPlayAt;
    static const Schema& Keys();
};

struct GroupRankedDivisionChange {
    std::int64_t Cycle = 0;
    std::int64_t Division = 0;
    std::int64_t Wons = 0;
    std::int64_t Losts = 0;
    std::int64_t Draws = 0;
    // Not optional, unlike the times in `GroupRankedChampions`, so the record itself cannot show
    // that the time was missing.
    DateTime ChangedAt;
    static const Schema& Keys();
};

struct GroupRankedRankingChange {
    std::int64_t Matchno = 0;
    std::int64_t Ranking = 0;
    DateTime ChangedAt;
    static const Schema& Keys();
};

// Also used as `SeasonHistory_Record`, so a field or key changed here changes the record of a past
// season too.
struct GroupRankedSeasonRecords_VsMobile {
    std::int64_t Wons = 0;
    std::int64_t Losts = 0;
    std::int64_t Draws = 0;
    static const Schema& Keys();
};
using SeasonHistory_Record = GroupRankedSeasonRecords_VsMobile;

/// The season's totals.
struct GroupRankedSeasonRecords {
    // The number of matches is not stored and has to be summed: 12 wins, 5 losses and 3 draws make
    // 20, a win rate of 0.6. A fresh record sums to 0, so test the total before dividing.
    std::int64_t Wons = 0;
    std::int64_t Losts = 0;
    std::int64_t Draws = 0;
    std::int64_t Goals = 0;
    std::int64_t ConcededGoals = 0;
    std::int64_t Maxstreaks = 0;
    std::int64_t Maxgoals = 0;
    std::int64_t ExceedPlaylimitCount = 0;
    Ref<GroupRankedSeasonRecords_VsMobile> VsMobile;
    // Optional, so a total that was not given can be told from a count of 0.
    std::optional<std::int64_t> Discomfort;
    std::optional<std::int64_t> ManofthematchCount;
    OrderedMap<std::string, Ref<SSFMatchHistoryElementPosition>> PositionHistories;
    static const Schema& Keys();
};

struct GroupRankedEngage {
    std::int64_t ProtectDemote = 0;
    std::int64_t SupportPromote = 0;
    std::int64_t HighestDivisionId = 0;
    bool IsPlacemented = false;
    static const Schema& Keys();
};

/// A user's standing in one ranked mode. A smaller division code is a higher division.
struct GroupRankedLeague {
    std::string Id;
    std::string Accountid;
    /// The year's four digits, then the season's number.
    std::int64_t Seasonid = 0;
    // Comparisons run against intuition: code 2 is above code 3, so a promotion lowers the number
    // and the best of several divisions is their minimum. The default 0 would beat any positive
    // code, so don't rank a record that has not been filled in.
    std::int64_t Division = 0;
    std::int64_t PrevDivision = 0;
    std::int64_t MaxDivision = 0;
    // Test for a value before comparing. Falling back to 0 would read as a division above any
    // positive code, since smaller is higher.
    std::optional<std::int64_t> PrevMaxDivision;
    std::optional<std::int64_t> WholeHighestDivision;
    std::optional<std::int64_t> ReceivedWholeHighestDivision;
    std::int64_t Divisioncycleno = 0;
    // Fractional, so compare ratings before rounding them for display: 1500.2 and 1500.7 both
    // truncate to 1500 and would look tied.
    double Elorating = 0;
    std::int64_t Champsmatchno = 0;
    std::int64_t Maxranking = 0;
    double Maxelorating = 0;
    Ref<GroupRankedDivisions> Divisions;
    Ref<GroupRankedChampions> Champions;
    std::vector<Ref<GroupRankedDivisionChange>> Divisionchanges;
    std::vector<Ref<GroupRankedRankingChange>> Rankingchanges;
    Ref<GroupRankedSeasonRecords> SeasonRecords;
    bool Newseason = false;
    bool SeasonClose = false;
    bool Concluded = false;
    bool ChampsOff = false;
    bool ExceedGiveupLimit = false;
    /// 0 until the placement matches are played.
    std::int64_t PlacementResultDivision = 0;
    std::optional<std::int64_t> FinalRank;
    bool NewAccount = false;
    // Signed, so more goals conceded than scored fits. It is a value of its own and does not
    // follow changes to `Goals` or `ConcededGoals` in `SeasonRecords`.
    std::int64_t GoalDifference = 0;
    Ref<GroupRankedEngage> RankEngage;
    std::optional<std::int64_t> RewardCount;
    std::optional<DateTime> UpdatedAt;
    std::optional<std::int64_t> RankCompetentSupport;
    static const Schema& Keys();
};
using GroupRankedLeague2vs2 = GroupRankedLeague;
using GroupRankedManagerLeague = GroupRankedLeague;

struct GroupRankedManagerChampionsStatus {
    // `if (Relegate)` asks only whether a value is present, so it also passes for one that holds
    // false. Read it with `value_or(false)` or compare it with true.
    std::optional<bool> Relegate;
    std::optional<std::int64_t> Ranking;
    std::optional<std::int64_t> Sequenceid;
    // A plain integer, where `GroupRankedChampions::RelegatedAt` is a `DateTime`; the two cannot
    // be compared without a conversion.
    std::optional<std::int64_t> RelegateTime;
    static const Schema& Keys();
};

// Division codes are integers in `GroupRankedLeague`, but JSON object names are strings, so a code
// has to be turned into text before it is looked up in the map.
struct GroupRankedManagerDivisionDistribution {
    /// The share of managers by division code.
    OrderedMap<std::string, double> Distribution;
    static const Schema& Keys();
};

struct LeaderboardDetails {
    std::int64_t Accountlevel = 0;
    std::int64_t Crestid = 0;
    std::int64_t Draws = 0;
    std::int64_t Losts = 0;
    std::int64_t Wons = 0;
    std::string Name;
    static const Schema& Keys();
};

struct Top100 {
    std::string Accountid;
    Ref<LeaderboardDetails> Details;
    double Elo = 0;
    /// The earlier rank.
    std::optional<std::int64_t> Originalrank;
    // The movement is `Originalrank` minus this: from 8 to 5 is 3 places up, and from 5 to 8 gives
    // -3. Without an `Originalrank` there is no movement to show, which is not the same as a
    // movement of 0.
    std::int64_t Rank = 0;
    static const Schema& Keys();
};

/// A mode's leaderboard.
struct GroupRankedChampionsTop100 {
    // The member has the same name as its element type and hides it inside the struct, so the type
    // needs the `Server::` qualifier.
    std::vector<Ref<Server::Top100>> Top100;
    std::optional<std::int64_t> Sequenceid;
    static const Schema& Keys();
};
using GroupRanked2vs2ChampionsTop100 = GroupRankedChampionsTop100;
using GroupRankedManagerChampionsTop100 = GroupRankedChampionsTop100;

struct SeasonInfo_Current {
    std::int64_t Seasonid = 0;
    // Parse before comparing, since equal moments can be written differently:
    // "2024-01-01T09:00+09:00" and "2024-01-01T00:00Z" are the same instant but unequal as text.
    std::string StartAt;
    std::string EndAt;
    std::optional<std::int64_t> InitialDivisionRewardGroup;
    std::optional<std::int64_t> DivisionRewardGroup;
    std::int64_t RankRewardGroup = 0;
    std::optional<std::int64_t> RoundIndex;
    // Kept as raw `Json`, so no schema vouches for its shape and a reader has to check the value's
    // type before taking it apart.
    Json Rounds;
    static const Schema& Keys();
};

// Carries a start but no end, so the length of the coming season cannot be worked out from it.
struct SeasonInfo_Next {
    std::int64_t Seasonid = 0;
    std::string StartAt;
    static const Schema& Keys();
};

struct SeasonInfo_Prev {
    std::int64_t Seasonid = 0;
    static const Schema& Keys();
};

/// The manager mode's seasons. Their times are texts for `DateTimeUtils::ParseW3Cdtf`.
struct SeasonInfo {
    Ref<SeasonInfo_Current> Current;
    Ref<SeasonInfo_Next> Next;
    Ref<SeasonInfo_Prev> Prev;
    static const Schema& Keys();
};
using GroupRankedManagerSeasonInfo = SeasonInfo;

using SeasonReward_Reward = StandardRewardItem;

struct SeasonReward_Division {
    std::vector<Ref<SeasonReward_Reward>> Reward;
    // An optional integer, not a flag: testing the optional itself tells only that the server sent
    // something, and a held 0 passes that test.
    std::optional<std::int64_t> ChampionshipParticipation;
    static const Schema& Keys();
};

struct SeasonReward_Rank {
    std::int64_t CircuitPoint = 0;
    std::vector<Ref<SeasonReward_Reward>> Reward;
    std::optional<std::int64_t> Star;
    static const Schema& Keys();
};

/// What the user was given at the end of a season.
struct SeasonReward {
    Ref<SeasonReward_Division> Division;
    Ref<SeasonReward_Rank> Rank;
    static const Schema& Keys();
};

/// One season of a user in one mode.
struct SeasonHistory {
    std::string Accountid;
    std::int64_t Seasontype = 0;
    std::int64_t Seasonid = 0;
    std::int64_t Maxdivision = 0;
    double Maxelorating = 0;
    std::int64_t Division = 0;
    std::int64_t Maxgoals = 0;
    std::int64_t Maxstreaks = 0;
    std::int64_t Goals = 0;
    // The same type as `GroupRankedSeasonRecords::VsMobile`, but here it stands for the season's
    // own results and is not limited to one kind of opponent.
    Ref<SeasonHistory_Record> Record;
    // Has three states, unlike `Joined`: unset, false and true. Testing the optional alone treats
    // a held false as true.
    std::optional<bool> Current;
    bool Joined = false;
    std::optional<DateTime> CreatedAt;
    std::optional<std::int64_t> ManofthematchCount;
    // Unset when there is no average; putting 0 in its place would show up as a real, very low
    // rating.
    std::optional<double> Avgrating;
    static const Schema& Keys();
};

struct ChampionshipLeagueRoundSummary_RoundRecord {
    std::int64_t Win = 0;
    std::int64_t Draw = 0;
    std::int64_t Lose = 0;
    std::int64_t GoalFor = 0;
    std::int64_t GoalAgainst = 0;
    // Stored beside the results, and nothing here keeps it equal to `Win` + `Draw` + `Lose`; code
    // that changes one of them has to update this as well.
    std::int64_t MatchCount = 0;
    static const Schema& Keys();
};

struct ChampionshipLeagueRoundSummary {
    bool IsPlayoff = false;
    bool GoPlayoff = false;
    // Points are fractional here, unlike the whole-number `Score` of a ranked cycle, so storing
    // them in an integer would drop the fraction.
    double Point = 0;
    std::optional<double> MaxPoint;
    std::optional<std::int64_t> Rank;
    Ref<ChampionshipLeagueRoundSummary_RoundRecord> RoundRecord;
    static const Schema& Keys();
};

} // namespace VEXO::Server
