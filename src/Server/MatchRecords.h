/*
 * Declares the records with which a match is requested and then described. The request structs
 * carry a squad, a tactic or an end reason, while Match is a tree of sides, their accounts and
 * cards, observers, options, reward and result. Its links are Ref members, which can be empty, so
 * test each one on the way down, as IsPlayedBy does for an account. Each struct is defined before
 * the ones that use it, because they name it directly as a member type. Each struct's static
 * Keys() returns its JSON schema and has to be kept in step with the members.
 */
#pragma once

#include "Engine/Base/DateTime.h"
#include "Engine/Json/Record.h"
#include "Server/MatchFactRecords.h"
#include "Server/MatchOptionRecords.h"
#include "Server/MatchRewardRecords.h"
#include "Server/PlayerRecords.h"
#include "Server/TeamRecords.h"
#include "Server/TrainerRecords.h"

namespace VEXO::Server {

/// Registers for a ranked match.
struct MatchRequest {
    // A separate type from the one that MatchSide lists in Teamcolors: inside MatchRequest the
    // plain name means this struct, outside it the one in the namespace.
    struct TeamColor {
        std::optional<std::int64_t> Id;
        std::optional<bool> IsStart;
        std::optional<std::int64_t> Level;
        static const Schema& Keys();
    };

    struct TempSquad {
        std::string Capitan;
        // Nothing here ties the length of this list to that of PlayerIds, so do not walk both with
        // one index.
        std::vector<std::string> Kickers;
        std::vector<std::string> PlayerIds;
        OrderedMap<std::string, Ref<Tactic>> Tactics;
        static const Schema& Keys();
    };

    std::optional<std::int64_t> SquadId;
    std::optional<std::int64_t> TacticId;
    // Held by value, so an element cannot be empty as a Ref can, though each of its three members
    // can be absent.
    std::vector<TeamColor> TeamColors;
    Ref<TempSquad> TemporarySquad;
    std::optional<std::int64_t> MatchType;
    static const Schema& Keys();
};

struct MatchSquadAndTacticSaveRequest {
    std::optional<std::int64_t> SquadId;
    std::optional<std::int64_t> TacticId;
    static const Schema& Keys();
};

// The reason has no default, so a fresh request holds neither 1 nor 33 until one is assigned.
struct MobileMatchEndRequest {
    /// 1 asks for the result of a finished match, 33 abandons it.
    std::optional<std::int64_t> MatchEndReason;
    static const Schema& Keys();
};

/// A finished match of a division cycle, seen from the account's side.
struct MatchResult {
    std::int64_t Wdl = 0;
    std::string Opponentname;
    std::int64_t Mygoals = 0;
    std::int64_t Opponentgoals = 0;
    std::int64_t Mycrestid = 0;
    std::int64_t Opponentcrestid = 0;
    std::vector<std::string> Myteamnames;
    std::vector<std::string> Opponentteamnames;
    // Both shootout scores are optional, so a match without a shootout can be told from one in
    // which a side scored 0.
    std::optional<std::int64_t> MyShootoutScore;
    std::optional<std::int64_t> OppoShootoutScore;
    std::optional<std::int64_t> Rank;
    std::vector<std::int64_t> AccumulatedWdl;
    static const Schema& Keys();
};

/// An account's standing in its division cycle.
struct MatchDivisions {
    std::optional<std::int64_t> PrevMaxDivision;
    std::optional<std::int64_t> Seasonid;
    std::optional<std::int64_t> Division;
    // Reads 0 in a fresh record, while Seasonid and Division are absent there, so a zero score
    // alone does not show that the account has a standing.
    std::int64_t Score = 0;
    /// Oldest first.
    std::vector<Ref<MatchResult>> CycleResults;
    std::int64_t GiveupCount = 0;
    std::int64_t RelegationScore = 0;
    std::int64_t PromotionScore = 0;
    static const Schema& Keys();
};

// The flags start as false and the counts as 0, so an untouched record looks like one with nothing
// to report. NewElorating alone can show that no value was given.
struct MatchJoinedAccount_Tags {
    bool Rewarded = false;
    std::int64_t Result = 0;
    bool Afk = false;
    bool Nomanner = false;
    bool Nogame = false;
    bool Disconnected = false;
    bool CanReward = false;
    std::int64_t Trollpoint = 0;
    bool Desync = false;
    bool RelayDisconn = false;
    std::optional<double> NewElorating;
    static const Schema& Keys();
};

struct MatchJoinedAccount_ClubSystem {
    std::string Id;
    std::string Name;
    std::string Logo;
    static const Schema& Keys();
};

struct MatchJoinedAccount {
    std::string Id;
    std::string Owner;
    std::string Mobileid;
    std::string Name;
    double Elorating = 0;
    std::int64_t Wins = 0;
    std::string Ip;
    std::int64_t Level = 0;
    Ref<MatchDivisions> Divisions;
    std::optional<std::int64_t> PlacementResultDivision;
    std::optional<std::int64_t> State;
    std::int64_t Vip = 0;
    bool Igr = false;
    Ref<MatchJoinedAccount_Tags> Tags;
    std::string ConnectType;
    // Has three states, absent, false and true, where IsBot below has just two.
    std::optional<bool> IsAuto;
    std::optional<std::int64_t> Crestcode;
    bool IsBot = false;
    Ref<MatchJoinedAccount_ClubSystem> ClubSystem;
    std::optional<bool> UseClubSystemLogo;
    // The record comes from MatchFactRecords.h and can be empty, so test it before reading the
    // goals or the history inside.
    Ref<MatchPlayStyle> PlayStyle;
    std::string HotjoinAllow;
    std::string Privacy;
    std::optional<std::int64_t> SubType;
    std::optional<std::int64_t> Star;
    std::vector<std::int64_t> RecentMatchResults;
    std::optional<double> MlElorating;
    std::string MlConditionId;
    std::optional<std::int64_t> MaxDivision;
    std::optional<std::int64_t> LastSeasonId;
    std::optional<std::int64_t> Streak;
    static const Schema& Keys();
};

/// A card on the pitch. It can become a `Player` only when it has `State` and `IsTimeLimited`.
struct MatchPlayer {
    std::string Id;
    std::string Aid;
    // Presence is separate from the value: a State that holds an empty text is still present, and
    // so is an IsTimeLimited that holds false. Test has_value() when asking whether the card has
    // them.
    std::optional<std::string> State;
    std::int64_t Spid = 0;
    std::int64_t Jersey = 0;
    std::int64_t Grade = 0;
    std::vector<std::int64_t> Traits;
    std::int64_t SkillMoves = 0;
    Ref<Penalty> Leaguepenalty;
    std::int64_t Stamina = 0;
    std::int64_t Level = 0;
    std::int64_t Exp = 0;
    std::int64_t Ovrboost = 0;
    std::optional<std::int64_t> Condition;
    std::string Expand;
    OrderedMap<std::string, Ref<TrainerInfo>> TrainersInfo;
    OrderedMap<std::string, Ref<TeamColorPreferPlayer>> TeamcolorPrefer;
    std::vector<std::int64_t> Top;
    std::vector<std::int64_t> Bottoms;
    std::vector<std::int64_t> Shoes;
    std::optional<bool> IsTimeLimited;
    // Raw Json, where TrainersInfo above maps to typed records.
    Json IntensiveTraining;
    std::optional<bool> Bound;
    std::string ActionshotId;
    std::optional<std::int64_t> ActionshotVersion;
    static const Schema& Keys();
};

struct MatchSide {
    std::int64_t Teamid = 0;
    std::optional<std::int64_t> Teamtype;
    std::optional<std::int64_t> Clubteamid;
    double Elorating = 0;
    std::int64_t Teamkitid = 0;
    std::int64_t Crestcode = 0;
    std::string Captain;
    /// The first, if there is any, is the side's user.
    std::vector<Ref<MatchJoinedAccount>> Accounts;
    std::vector<Ref<MatchPlayer>> Players;
    std::vector<Ref<TeamColor>> Teamcolors;
    std::string Formation;
    // Leads to the side's current tactic. With Tacticidx 2 the key is the text "2", so convert the
    // number before the lookup, and allow for an empty Ref or a key without an entry.
    Ref<PresetSquad> Squad;
    /// As text, the key into the squad's tactics.
    std::int64_t Tacticidx = 0;
    std::int64_t Ready = 0;
    std::optional<std::int64_t> Crowd;
    std::optional<std::int64_t> Managerid;
    // Raw Json, although MatchOption_Gamesetting::Stadium is a typed record, so the two cannot be
    // exchanged directly.
    Json Stadium;
    std::string ConnectType;
    std::optional<std::int64_t> Platform;
    std::vector<std::int64_t> Jerseys;
    std::int64_t Jerseyidx = 0;
    bool Jerseyselected = false;
    bool Drawmode = false;
    bool DrawmodeSelected = false;
    Json Ovrs;
    std::optional<std::int64_t> Ball;
    std::string SquadId;
    std::optional<std::int64_t> SquadIdx;
    Json Cheer;
    std::vector<std::int64_t> TacticalTraining;
    Json RivalInfo;

    /// Whether this is the account's side. A side without accounts is nobody's.
    bool IsPlayedBy(std::string_view accountId) const;
    static const Schema& Keys();
};

/// Observers or administrators.
struct NonPlayMatchSide {
    std::vector<Ref<MatchJoinedAccount>> Accounts;
    static const Schema& Keys();
};

// The away score comes first, so {3, 1} is three goals away and one at home. Both are int, while
// MobileManagerMatchFact keeps its scores as std::int64_t, so copying from there narrows the
// value.
struct Match_Result {
    int Awayscore = 0;
    int Homescore = 0;
    static const Schema& Keys();
};

/// The user's current match.
struct Match {
    /// Also the relay link's session id.
    std::int64_t Matchid = 0;
    std::int64_t Type = 0;
    std::int64_t State = 0;
    // Sides are split by home and away, not by user and opponent. Ask IsPlayedBy on each side that
    // is set: if Away answers true, Home is the opponent.
    Ref<MatchSide> Home;
    Ref<MatchSide> Away;
    Ref<NonPlayMatchSide> Observer;
    Ref<NonPlayMatchSide> Admin;
    Ref<MatchOption> Opts;
    std::int64_t SyncedCount = 0;
    // Absent differs from false here, while SyncedCount above reads 0 when nothing sets it.
    std::optional<bool> Synced;
    DateTime UpdatedAt;
    DateTime CreatedAt;
    std::string Lpver;
    std::string PlayStyleVersion;
    std::int64_t AbnormalEndSide = 0;
    // Reward and Result can each be empty, so having one does not show that the other is there.
    Ref<MatchReward> Reward;
    Ref<Match_Result> Result;
    static const Schema& Keys();
};

} // namespace VEXO::Server
