#pragma once

#include "Engine/Base/DateTime.h"
#include "Engine/Json/Record.h"
#include "Server/OptionRecords.h"

namespace VEXO::Server {

struct RawAccount_Currency {
    /// Decimal digits, of any length.
    std::string Money;
    std::int64_t Cash = 0;
    std::int64_t Vellcash = 0;
    std::int64_t Mobilecash = 0;
    std::int64_t Starpoint = 0;
    std::int64_t Epoint = 0;
    std::int64_t CoachingPoint = 0;
    std::int64_t Exclusivecurrency = 0;
    std::int64_t Trophy = 0;
    std::int64_t SupportersCoin = 0;
    std::int64_t TrainingCoin = 0;
    static const Schema& Keys();
};

struct LevelInfo {
    std::int64_t Level = 0;
    std::int64_t Exp = 0;
    DateTime UppedAt;
    std::optional<std::int64_t> Prevlevel;
    std::optional<std::int64_t> Uppedrealtime;
    std::optional<std::int64_t> Requiredexp;
    static const Schema& Keys();
};

struct RawAccount_Fan {
    std::int64_t Number = 0;
    std::int64_t Satisfaction = 0;
    std::int64_t Lastnumber = 0;
    DateTime Lastupdatedat;
    std::int64_t Trendnumber = 0;
    DateTime Trendupdatedat;
    std::int64_t Maxnumber = 0;
    static const Schema& Keys();
};

/// Passing match, room and invitation state.
struct RawAccount_Temp {
    std::string Roomid;
    std::string Matchid;
    std::string Ssfroomid;
    std::string Ssfmatchid;
    std::string Ssfselect;
    std::string Matchmaking;
    std::string Matchmakerid;
    std::string Teammakerid;
    std::optional<std::int64_t> Teammaking;
    std::optional<std::int64_t> MatchType;
    /// The last expiry notice reported for each VIP level.
    OrderedMap<std::string, std::int64_t> SendVipNotification;
    std::string Chatid;
    std::string Groupmaking;
    Json Invitation;
    OrderedMap<std::string, std::int64_t> Hotjoin;
    Json Highlight;
    static const Schema& Keys();
};

/// The manager-mode matches that are left until the next reset.
struct RawAccount_Playlimit {
    DateTime ResetAt;
    std::int64_t Count = 0;
    static const Schema& Keys();
};
using RawAccount_LeaguesimFreepass = RawAccount_Playlimit;

struct SimpleCounter_Login {
    std::int64_t Count = 0;
    DateTime Updatedat;
    static const Schema& Keys();
};
using RawAccount_Login = SimpleCounter_Login;

struct SimpleCounter_Newscenter {
    std::int64_t WatchCount = 0;
    DateTime WatchCountUpdatedAt;
    static const Schema& Keys();
};
using RawAccount_Newscenter = SimpleCounter_Newscenter;

struct SimpleCounter_Pia {
    std::optional<DateTime> AgreementConfirmedAt;
    static const Schema& Keys();
};

struct SimpleCounter_Popup {
    std::int64_t CurrencyReformPc = 0;
    std::int64_t CurrencyReformMobile = 0;
    static const Schema& Keys();
};
using RawAccount_Popup = SimpleCounter_Popup;

struct SimpleCounter {
    std::string Id;
    Ref<SimpleCounter_Login> Login;
    Ref<SimpleCounter_Newscenter> Newscenter;
    std::int64_t UsedVc = 0;
    std::int64_t BoughtVc = 0;
    Ref<SimpleCounter_Pia> Pia;
    Ref<SimpleCounter_Popup> Popup;
    static const Schema& Keys();
};

struct RawAccount_Pia {
    std::string AgreementConfirmedAt;
    static const Schema& Keys();
};

struct RawAccount_UnusedSimpleCounter {
    Ref<RawAccount_Login> Login;
    Ref<RawAccount_Newscenter> Newscenter;
    std::int64_t UsedVc = 0;
    std::int64_t BoughtVc = 0;
    Ref<RawAccount_Pia> Pia;
    Ref<RawAccount_Popup> Popup;
    static const Schema& Keys();
};

/// How far the user has come in the roster update.
struct RawAccount_Roster {
    std::int64_t Step = 0;
    std::int64_t Season = 0;
    std::int64_t PrevSeason = 0;
    bool Rewarded = false;
    std::optional<bool> IsLatestRosterSeason;
    std::optional<bool> HasGroupRankedTeam;
    static const Schema& Keys();
};

struct RawAccount_Profile {
    std::int64_t FormationCopyCount = 0;
    std::optional<std::int64_t> Iconid;
    OrderedMap<std::string, bool> HasHistory;
    OrderedMap<std::string, bool> HasSsfHistory;
    static const Schema& Keys();
};

struct RawAccount_MultisquadLocalPush {
    std::optional<DateTime> LeagueEndAt;
    std::optional<DateTime> TicketProfitAt;
    static const Schema& Keys();
};

struct Account_Mobile {
    std::optional<std::int64_t> PlayCount;
    std::optional<DateTime> UpdatedAt;
    static const Schema& Keys();
};

struct Account_ManagerMode {
    Ref<Account_Mobile> Mobile;
    static const Schema& Keys();
};

/// The user's account.
struct Account {
    std::string Id;
    std::string Owner;
    std::string Mobileid;
    std::optional<bool> Isbind;
    std::string Name;
    std::string Lowercasename;
    std::vector<Json> Oldnames;
    Ref<RawAccount_Currency> Currency;
    DateTime StarpointExpireAt;
    OrderedMap<std::string, std::int64_t> TrophyHistory;
    std::vector<std::string> Tids;
    std::int64_t Groupvalue = 0;
    std::int64_t Guide = 0;
    std::int64_t Iconid = 0;
    Ref<LevelInfo> Levelinfo;
    std::string Mainstid;
    Ref<RawAccount_Fan> Fan;
    /// This and the three maps after it are keyed by mode.
    OrderedMap<std::string, double> Eloratings;
    OrderedMap<std::string, std::int64_t> Wins;
    OrderedMap<std::string, std::int64_t> Recentwins;
    OrderedMap<std::string, std::int64_t> Streaks;
    Ref<RawAccount_Temp> Temp;
    std::int64_t Friendsetting = 0;
    std::int64_t TotalMatchCount = 0;
    std::int64_t TotalForfeitureMatchCount = 0;
    std::int64_t TotalSimMatchCount = 0;
    std::int64_t TotalAbnormalMatchCount = 0;
    DateTime Touchedat;
    DateTime Createdat;
    Ref<ClientOptionSparse> Option;
    std::vector<std::string> Matched;
    std::vector<std::string> TeamMaked;
    Ref<RawAccount_LeaguesimFreepass> LeaguesimFreepass;
    /// When each VIP level expires, keyed by the level.
    OrderedMap<std::string, DateTime> Vip;
    /// The same for the mobile VIP levels.
    OrderedMap<std::string, DateTime> Mvip;
    Ref<RawAccount_Playlimit> Playlimit;
    Ref<Server::SimpleCounter> SimpleCounter;
    Ref<RawAccount_UnusedSimpleCounter> UnusedSimpleCounter;
    Ref<RawAccount_Roster> Roster;
    OrderedMap<std::string, Json> TradeDetailSearchPresets;
    Ref<RawAccount_Profile> Profile;
    std::string RandomSeed;
    std::string ClubSystemId;
    /// Show the in-game club's logo in place of the crest.
    bool UseClubSystemLogo = false;
    Ref<RawAccount_MultisquadLocalPush> MultisquadLocalPush;
    std::optional<bool> IsUnification;
    Json Addressinfo;
    std::optional<std::int64_t> Version;
    /// Playing from a partner game room, which lifts the play limit.
    bool Igr = false;
    std::optional<std::int64_t> Star;
    bool VipDisplay = false;
    bool MvipDisplay = false;
    std::vector<std::optional<DateTime>> PopupVerificationDate;
    Ref<Account_ManagerMode> ManagerMode;
    static const Schema& Keys();
};

struct Restriction {
    /// Absent when the user is not restricted.
    std::optional<DateTime> BannedAt;
    std::optional<DateTime> UnbannedAt;
    std::string Reason;
    static const Schema& Keys();
};
using RawBan_AddFriend = Restriction;
using RawBan_Chat = Restriction;
using RawBan_Chatrestriction = Restriction;
using RawBan_Login = Restriction;
using RawBan_Trade = Restriction;
using RawBan_UseMultiItems = Restriction;

struct RawBan_Match : Restriction {
    std::string MatchType;
    std::optional<std::int64_t> Level;
    std::optional<DateTime> LevelUnbannedAt;
    static const Schema& Keys();
};

/// The restrictions on an account.
struct RawBan {
    std::string Id;
    DateTime UnbannedAt;
    Ref<RawBan_AddFriend> AddFriend;
    Ref<RawBan_Chat> Chat;
    Ref<RawBan_Chatrestriction> Chatrestriction;
    Ref<RawBan_Login> Login;
    Ref<RawBan_Match> Match;
    Ref<RawBan_Trade> Trade;
    Ref<RawBan_UseMultiItems> UseMultiItems;
    Json MatchPenalty;
    static const Schema& Keys();
};

struct CommonNotification {
    std::string Id;
    std::string Accountid;
    std::int64_t Category = 0;
    std::int64_t Type = 0;
    /// A text or a text key.
    std::string Message;
    Json Args;
    std::string Link;
    bool IsNew = false;
    DateTime CreatedAt;
    static const Schema& Keys();
};

struct UserAccountNameRequest {
    std::string Name;
    static const Schema& Keys();
};

struct RosterUpdateReward_Bp {
    std::int64_t League = 0;
    std::optional<std::int64_t> WeeklyRankLeague;
    static const Schema& Keys();
};

struct RosterUpdateReward_Vellcash {
    std::optional<std::int64_t> WeeklyRankLeague;
    static const Schema& Keys();
};
using RosterUpdateReward_Starpoint = RosterUpdateReward_Vellcash;

/// The currency given at the end of a roster update.
struct RosterUpdateReward {
    Ref<RosterUpdateReward_Bp> Bp;
    Ref<RosterUpdateReward_Vellcash> Vellcash;
    Ref<RosterUpdateReward_Starpoint> Starpoint;
    static const Schema& Keys();
};

} // namespace VEXO::Server
