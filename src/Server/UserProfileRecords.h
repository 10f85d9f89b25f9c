/*
 * Declares the JSON records of a user's profile, and the request that saves a profile image.
 * UserProfile is the root: it refers to the sections through Refs, and several sections hold Refs
 * of their own, so code has to test each level for null on its way down. Keys returns the schema
 * of a type, and a member that the schema does not list stays out of the JSON. Optional members
 * keep an unset value apart from zero.
 */
#pragma once

#include "Engine/Base/DateTime.h"
#include "Engine/Json/Record.h"
#include "Server/RankedRecords.h"

namespace VEXO::Server {

struct SaveProfileImageRequest {
    std::int64_t Code = 0;
    static const Schema& Keys();
};

struct UserProfile_Level {
    std::int64_t Level = 0;
    std::int64_t Exp = 0;
    // Can be unset, which Level and Exp cannot show: those start at 0 and look the same when
    // nothing has filled them.
    std::optional<std::int64_t> Requiredexp;
    static const Schema& Keys();
};

struct UserProfile_Addressinfo {
    std::string Region;
    std::string City;
    std::string Province;
    std::string Country;
    std::string Addressip;
    static const Schema& Keys();
};

struct UserProfile_AccountSummary {
    /// A crest code; 0 for none.
    std::int64_t Iconid = 0;
    std::string Name;
    Ref<UserProfile_Level> Level;
    DateTime Createdate;
    DateTime Logindate;
    std::int64_t FormationCopycount = 0;
    Ref<UserProfile_Addressinfo> Addressinfo;
    static const Schema& Keys();
};

struct UserProfile_ConnectStatus {
    // A number inside an optional, so a bare condition asks whether it is set and not what it
    // holds: a Connected of 0 still tests true. Compare the value itself.
    std::optional<std::int64_t> Connected;
    std::optional<std::int64_t> MatchType;
    std::optional<DateTime> MatchStartedAt;
    std::string MatchId;
    // An optional that holds false converts to true in a condition, so read it through value_or or
    // compare it with true.
    std::optional<bool> Hotjoinable;
    std::optional<DateTime> HotjoinableAt;
    static const Schema& Keys();
};

// Keeps no total of matches. One has to be summed from the three counts: 5 wons, 2 losts and 1
// draw make 8.
struct UserProfile_Record {
    std::int64_t Wons = 0;
    std::int64_t Losts = 0;
    std::int64_t Draws = 0;
    static const Schema& Keys();
};

struct UserProfile_ClubLeague {
    std::int64_t Teamcode = 0;
    /// Decimal digits, of any length.
    std::string Teamvalue;
    std::optional<std::int64_t> MaxDifficulty;
    Ref<UserProfile_Record> Record;
    // Can be unset, while the rank in UserProfile_GroupRankedLeague is a plain number that starts
    // at 0. Code that handles both leagues has to treat the two cases differently.
    std::optional<std::int64_t> Rank;
    std::optional<std::int64_t> Championships;
    std::optional<std::int64_t> Goal;
    std::int64_t FriendMatchWins = 0;
    std::int64_t Leagueid = 0;
    static const Schema& Keys();
};

struct UserProfile_ClubRankedLeague {
    std::int64_t Division = 0;
    Ref<UserProfile_Record> Record;
    std::int64_t Goal = 0;
    std::int64_t Maxstreaks = 0;
    double Elorating = 0;
    static const Schema& Keys();
};

struct UserProfile_Stadium {
    std::int64_t Stadiumid = 0;
    std::int64_t Level = 0;
    static const Schema& Keys();
};

struct UserProfile_Jerseycode {
    std::int64_t Home = 0;
    std::int64_t Away = 0;
    static const Schema& Keys();
};

struct UserProfile_GroupTeam {
    Ref<UserProfile_Stadium> Stadium;
    Ref<UserProfile_Jerseycode> Jerseycode;
    // Unset stands apart from 0 here, unlike Iconid in the account summary, where 0 itself means
    // none.
    std::optional<std::int64_t> Crestcode;
    static const Schema& Keys();
};

// The manager league is an alias of this type, and the 2Vs2 and 4Vs4 records build on it. A member
// added here therefore appears in all four.
struct UserProfile_GroupRankedLeague {
    std::int64_t Matchtype = 0;
    std::int64_t Division = 0;
    std::int64_t PrevMaxDivision = 0;
    Ref<UserProfile_Record> Record;
    std::int64_t Rank = 0;
    std::int64_t Maxstreaks = 0;
    std::int64_t Goals = 0;
    std::int64_t Maxgoals = 0;
    double Elorating = 0;
    double Maxelorating = 0;
    bool IsPlacement = false;
    static const Schema& Keys();
};
using UserProfile_GroupRankedManagerLeague = UserProfile_GroupRankedLeague;

// Keys is static and hides the one in the base, so the declared type picks the schema. Through a
// UserProfile_GroupRankedLeague, Discomfort is not among the keys.
struct UserProfile_GroupRankedLeague2Vs2 : UserProfile_GroupRankedLeague {
    std::int64_t Discomfort = 0;
    static const Schema& Keys();
};

struct UserProfile_ChampionshipLeague {
    std::int64_t LeagueType = 0;
    std::int64_t FinalRank = 0;
    // The elements are Refs to a type that is not declared here and has to come in through an
    // include.
    std::vector<Ref<ChampionshipLeagueRoundSummary>> Rounds;
    static const Schema& Keys();
};

// Inherits in two steps, so it holds the group league's members, Discomfort and its own two. A
// change to the 2Vs2 record changes this one as well.
struct UserProfile_SsfGroupRankedLeague4Vs4 : UserProfile_GroupRankedLeague2Vs2 {
    std::int64_t ManofthematchCount = 0;
    double Avgrating = 0;
    static const Schema& Keys();
};

// Also serves as the weekly record, through an alias. Both counts are integers: 3 completed out of
// 4 divides to 0 unless one of them is converted first.
struct UserProfile_Daily {
    std::int64_t Total = 0;
    std::int64_t Completed = 0;
    static const Schema& Keys();
};
using UserProfile_Weekly = UserProfile_Daily;

// Both members have the same type, so the compiler accepts a daily record assigned to Weekly.
struct UserProfile_ClubMission {
    Ref<UserProfile_Daily> Daily;
    Ref<UserProfile_Weekly> Weekly;
    static const Schema& Keys();
};

struct UserProfile_ClubSystem {
    std::string Name;
    std::string Logo;
    std::int64_t MemberCnt = 0;
    Ref<UserProfile_ClubMission> ClubMission;
    static const Schema& Keys();
};

/// What anybody may see of a user.
struct UserProfile {
    std::string Aid;
    Ref<UserProfile_AccountSummary> AccountSummary;
    Ref<UserProfile_ConnectStatus> ConnectStatus;
    bool IsLatestRosterSeason = false;
    /// By team index.
    OrderedMap<std::string, bool> ActiveTeams;
    Ref<UserProfile_ClubLeague> ClubLeague;
    Ref<UserProfile_ClubRankedLeague> ClubRankedLeague;
    Ref<UserProfile_GroupTeam> GroupTeam;
    Ref<UserProfile_GroupRankedLeague> GroupRankedLeague;
    // The same type as GroupRankedLeague above. Just the member and its key tell the two leagues
    // apart, so a mix-up compiles.
    Ref<UserProfile_GroupRankedManagerLeague> GroupRankedManagerLeague;
    Ref<UserProfile_GroupRankedLeague2Vs2> GroupRankedLeague2Vs2;
    Ref<UserProfile_ChampionshipLeague> ChampionshipLeague;
    Ref<UserProfile_SsfGroupRankedLeague4Vs4> SsfGroupRankedLeague4Vs4;
    Ref<UserProfile_ClubSystem> ClubSystem;
    // Has three states: unset, false and true. Calling value_or(false) merges the first two.
    std::optional<bool> ExistArenaSquad;
    static const Schema& Keys();
};

} // namespace VEXO::Server
