#pragma once

#include "Engine/Base/DateTime.h"
#include "Engine/Json/Record.h"
#include "Server/BaseResponse.h"
#include "Server/TrainerRecords.h"

namespace VEXO::Server {

struct BlackList {
    std::vector<std::int64_t> SpIds;
    std::vector<std::int64_t> ClassIds;
    static const Schema& Keys();
};

struct LicenseOff {
    std::vector<std::int64_t> SpIds;
    static const Schema& Keys();
};

/// The players that may not be used, and those without a licence.
struct BlockedPlayerInfo : BaseResponse {
    Ref<Server::BlackList> BlackList;
    Ref<Server::LicenseOff> LicenseOff;
    static const Schema& Keys();
};

/// The bookings and injury that a card carries in a league.
struct Penalty {
    std::int64_t Red = 0;
    std::int64_t Yellow = 0;
    std::int64_t Injured = 0;
    std::int64_t Injurytype = 0;
    std::int64_t Injurypart = 0;
    static const Schema& Keys();
};

struct Lock {
    /// Absent when the card is not locked.
    std::optional<DateTime> LockedAt;
    /// When a requested unlock completes.
    std::optional<DateTime> UnlockAt;
    static const Schema& Keys();
};

struct TimeLimitedInfo {
    std::optional<DateTime> EndDate;
    /// The matches that are left.
    std::optional<std::int64_t> MatchCount;
    static const Schema& Keys();
};

struct IntensiveTrainingStat {
    std::int64_t Boost = 0;
    std::int64_t CompletedCount = 0;
    /// The trainings in progress.
    std::int64_t Count = 0;
    std::vector<DateTime> StartDateList;
    std::int64_t Status = 0;
    static const Schema& Keys();
};

struct IntensiveTraining_StatList {
    std::optional<DateTime> CompletedAt;
    std::vector<std::string> Names;
    static const Schema& Keys();
};

struct IntensiveTraining {
    std::string Id;
    std::int64_t RemainedStatCount = 0;
    /// By attribute name.
    OrderedMap<std::string, Ref<IntensiveTrainingStat>> Stat;
    Ref<IntensiveTraining_StatList> StatList;
    static const Schema& Keys();
};

struct TeamColorPreferPlayer {
    std::string Id;
    std::string Squadid;
    std::optional<std::int64_t> Affiliation;
    std::optional<std::int64_t> Feature;
    static const Schema& Keys();
};

/// A player card.
struct Player {
    std::string Id;
    std::string Aid;
    /// The ids of the squads that list the card.
    std::vector<std::string> Squads;
    /// "registered" or "reserve"; "dummy" for a card that is only shown.
    std::string State;
    /// Season class * 1,000,000 + player id.
    std::int64_t Spid = 0;
    std::optional<std::int64_t> Jersey;
    std::int64_t Grade = 0;
    /// By slot; a negative entry is an empty slot.
    std::vector<std::int64_t> Traits;
    /// Stars on top of the database's value.
    std::int64_t SkillMoves = 0;
    Ref<Penalty> Leaguepenalty;
    std::int64_t Stamina = 0;
    std::int64_t Locked = 0;
    bool IsNew = false;
    bool IsTimeLimited = false;
    Ref<Lock> Lockinfo;
    std::optional<bool> DebutedMultisquadLeague;
    /// Empty or all zeros for none.
    std::string PlayingMultisquadLeague;
    std::int64_t SourceId = 0;
    std::optional<DateTime> FreeQuickSellableAt;
    std::vector<std::int64_t> Top;
    std::vector<std::int64_t> Bottoms;
    std::vector<std::int64_t> Shoes;
    /// By squad id.
    OrderedMap<std::string, Ref<TrainerInfo>> TrainersInfo;
    /// A bound card cannot be sold.
    std::optional<bool> Bound;
    std::string BasePid;
    std::string ActionshotId;
    std::int64_t Level = 0;
    std::int64_t Exp = 0;
    std::int64_t Ovrboost = 0;
    std::string Expand;
    Ref<Server::TimeLimitedInfo> TimeLimitedInfo;
    /// Form from 1 to 6, under "club" and "group_ranked"; a missing key counts as 1.
    OrderedMap<std::string, std::int64_t> Conditions;
    Ref<Server::IntensiveTraining> IntensiveTraining;
    /// By squad id.
    OrderedMap<std::string, Ref<TeamColorPreferPlayer>> TeamcolorPrefer;
    std::optional<bool> IsFreeQuickSellable;
    /// Decimal digits, of any length.
    std::optional<std::string> BasePrice;
    std::optional<std::int64_t> ActionshotVersion;
    static const Schema& Keys();
};

/// A player in a team package that has not been opened yet.
struct TeamPackagePlayer {
    std::int64_t Spid = 0;
    std::int64_t Grade = 0;
    std::int64_t Position = 0;
    std::int64_t Level = 0;
    std::int64_t Exp = 0;
    std::int64_t Ovrboost = 0;
    std::optional<DateTime> EndDate;
    std::optional<std::int64_t> MatchCount;
    std::optional<std::int64_t> Duration;
    std::int64_t Price = 0;
    static const Schema& Keys();
};

/// A time-limited card's limits before another copy extended them.
struct OverlappedTimeLimitedInfoElement {
    std::int64_t OverlappedCount = 0;
    std::optional<std::int64_t> MatchCount;
    std::optional<DateTime> EndDate;
    static const Schema& Keys();
};

struct PlayerLockPasswordStatus {
    std::optional<bool> Verified;
    /// 0 without a password, 1 with one, 2 when entry is blocked.
    std::int64_t Status = 0;
    std::optional<std::int64_t> FailedCount;
    static const Schema& Keys();
};

/// Its arrival says that the live-performance version has changed.
struct CheckLPVersion {
    bool Needlpupdate = false;
    std::string Ver;
    static const Schema& Keys();
};

/// This week's live-performance version.
struct LivePerformanceVersionClient {
    std::string CurrVer;
    DateTime EndAt;
    /// No player's form changes in such a week.
    bool IsRosterUpdate = false;
    static const Schema& Keys();
};

struct ReleasePlayersRequest {
    std::vector<std::string> PlayersIds;
    static const Schema& Keys();
};

struct UpdatePlayerLockStatusRequest {
    std::string PlayerId;
    /// Absent for the calls without a password, and then left out of the body.
    std::optional<std::string> Password;
    static const Schema& Keys();
};

struct VerifyPlayerLockPasswordRequest {
    std::string Password;
    static const Schema& Keys();
};

struct SetPlayerLockPasswordRequest {
    std::string Password;
    static const Schema& Keys();
};

struct ResetPlayerLockPasswordRequest {
    std::string OldPassword;
    std::string NewPassword;
    static const Schema& Keys();
};

struct CompletePlayerIntensiveTrainingRequest {
    std::string PlayerId;
    /// The trained attribute's name; left out of the body when absent.
    std::optional<std::string> Stat;
    static const Schema& Keys();
};

struct ResetPlayerIntensiveTrainingRequest {
    std::string Playerid;
    std::int64_t Reason = 0;
    static const Schema& Keys();
};

struct PlayerRolesUpdateRequest {
    struct PlayerData {
        std::optional<std::int64_t> SpId;
        std::optional<int> OverallRating;
        std::optional<std::int64_t> Grade;
        std::optional<std::int64_t> Level;
        static const Schema& Keys();
    };

    /// Each role's card, for the server's log.
    struct LogData {
        /// The server spells its key "caption".
        Ref<PlayerData> Captain;
        Ref<PlayerData> LeftCorner;
        Ref<PlayerData> RightCorner;
        Ref<PlayerData> LeftFreeKick;
        Ref<PlayerData> RightFreeKick;
        Ref<PlayerData> Penalty;
        Ref<PlayerData> LongFreeKick;
        static const Schema& Keys();
    };

    struct BodyData {
        std::string Captain;
        std::vector<std::string> Kickers;
        PlayerRolesUpdateRequest::LogData LogData;
        static const Schema& Keys();
    };
};

} // namespace VEXO::Server
