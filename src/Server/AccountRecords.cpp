#include "Server/AccountRecords.h"

namespace VEXO::Server {

VEXO_RECORD(RawAccount_Currency, Key("money", &RawAccount_Currency::Money), Key("cash", &RawAccount_Currency::Cash),
            Key("vellcash", &RawAccount_Currency::Vellcash), Key("mobilecash", &RawAccount_Currency::Mobilecash),
            Key("starpoint", &RawAccount_Currency::Starpoint), Key("epoint", &RawAccount_Currency::Epoint),
            Key("coaching_point", &RawAccount_Currency::CoachingPoint),
            Key("exclusivecurrency", &RawAccount_Currency::Exclusivecurrency),
            Key("trophy", &RawAccount_Currency::Trophy), Key("supporters_coin", &RawAccount_Currency::SupportersCoin),
            Key("training_coin", &RawAccount_Currency::TrainingCoin))

VEXO_RECORD(LevelInfo, Key("level", &LevelInfo::Level), Key("exp", &LevelInfo::Exp),
            Key("upped_at", &LevelInfo::UppedAt), Key("prevLevel", &LevelInfo::Prevlevel),
            Key("uppedRealTime", &LevelInfo::Uppedrealtime), Key("requiredExp", &LevelInfo::Requiredexp))

VEXO_RECORD(RawAccount_Fan, Key("number", &RawAccount_Fan::Number), Key("satisfaction", &RawAccount_Fan::Satisfaction),
            Key("lastnumber", &RawAccount_Fan::Lastnumber), Key("lastupdatedat", &RawAccount_Fan::Lastupdatedat),
            Key("trendnumber", &RawAccount_Fan::Trendnumber), Key("trendupdatedat", &RawAccount_Fan::Trendupdatedat),
            Key("maxnumber", &RawAccount_Fan::Maxnumber))

VEXO_RECORD(RawAccount_Temp, Key("roomid", &RawAccount_Temp::Roomid), Key("matchid", &RawAccount_Temp::Matchid),
            Key("ssfroomid", &RawAccount_Temp::Ssfroomid), Key("ssfmatchid", &RawAccount_Temp::Ssfmatchid),
            Key("ssfselect", &RawAccount_Temp::Ssfselect), Key("matchmaking", &RawAccount_Temp::Matchmaking),
            Key("matchmakerid", &RawAccount_Temp::Matchmakerid), Key("teammakerid", &RawAccount_Temp::Teammakerid),
            Key("teammaking", &RawAccount_Temp::Teammaking), Key("match_type", &RawAccount_Temp::MatchType),
            Key("send_vip_notification", &RawAccount_Temp::SendVipNotification),
            Key("chatid", &RawAccount_Temp::Chatid), Key("groupmaking", &RawAccount_Temp::Groupmaking),
            Key("invitation", &RawAccount_Temp::Invitation), Key("hotjoin", &RawAccount_Temp::Hotjoin),
            Key("highlight", &RawAccount_Temp::Highlight))

VEXO_RECORD(RawAccount_Playlimit, Key("reset_at", &RawAccount_Playlimit::ResetAt),
            Key("count", &RawAccount_Playlimit::Count))

VEXO_RECORD(SimpleCounter_Login, Key("count", &SimpleCounter_Login::Count),
            Key("updatedat", &SimpleCounter_Login::Updatedat))

VEXO_RECORD(SimpleCounter_Newscenter, Key("watch_count", &SimpleCounter_Newscenter::WatchCount),
            Key("watch_count_updated_at", &SimpleCounter_Newscenter::WatchCountUpdatedAt))

VEXO_RECORD(SimpleCounter_Pia, Key("agreement_confirmed_at", &SimpleCounter_Pia::AgreementConfirmedAt))

VEXO_RECORD(SimpleCounter_Popup, Key("currency_reform_pc", &SimpleCounter_Popup::CurrencyReformPc),
            Key("currency_reform_mobile", &SimpleCounter_Popup::CurrencyReformMobile))

VEXO_RECORD(SimpleCounter, Key("_id", &SimpleCounter::Id), Key("login", &SimpleCounter::Login),
            Key("newscenter", &SimpleCounter::Newscenter), Key("used_vc", &SimpleCounter::UsedVc),
            Key("bought_vc", &SimpleCounter::BoughtVc), Key("pia", &SimpleCounter::Pia),
            Key("popup", &SimpleCounter::Popup))

VEXO_RECORD(RawAccount_Pia, Key("agreement_confirmed_at", &RawAccount_Pia::AgreementConfirmedAt))

VEXO_RECORD(RawAccount_UnusedSimpleCounter, Key("login", &RawAccount_UnusedSimpleCounter::Login),
            Key("newscenter", &RawAccount_UnusedSimpleCounter::Newscenter),
            Key("used_vc", &RawAccount_UnusedSimpleCounter::UsedVc),
            Key("bought_vc", &RawAccount_UnusedSimpleCounter::BoughtVc),
            Key("pia", &RawAccount_UnusedSimpleCounter::Pia), Key("popup", &RawAccount_UnusedSimpleCounter::Popup))

VEXO_RECORD(RawAccount_Roster, Key("step", &RawAccount_Roster::Step), Key("season", &RawAccount_Roster::Season),
            Key("prev_season", &RawAccount_Roster::PrevSeason), Key("rewarded", &RawAccount_Roster::Rewarded),
            Key("is_latest_roster_season", &RawAccount_Roster::IsLatestRosterSeason),
            Key("has_group_ranked_team", &RawAccount_Roster::HasGroupRankedTeam))

VEXO_RECORD(RawAccount_Profile, Key("formation_copy_count", &RawAccount_Profile::FormationCopyCount),
            Key("iconid", &RawAccount_Profile::Iconid), Key("has_history", &RawAccount_Profile::HasHistory),
            Key("has_ssf_history", &RawAccount_Profile::HasSsfHistory))

VEXO_RECORD(RawAccount_MultisquadLocalPush, Key("league_end_at", &RawAccount_MultisquadLocalPush::LeagueEndAt),
            Key("ticket_profit_at", &RawAccount_MultisquadLocalPush::TicketProfitAt))

VEXO_RECORD(Account_Mobile, Key("play_count", &Account_Mobile::PlayCount),
            Key("updated_at", &Account_Mobile::UpdatedAt))

VEXO_RECORD(Account_ManagerMode, Key("mobile", &Account_ManagerMode::Mobile))

VEXO_RECORD(Account, Key("_id", &Account::Id), Key("owner", &Account::Owner), Key("mobileid", &Account::Mobileid),
            Key("isbind", &Account::Isbind), Key("name", &Account::Name), Key("lowercasename", &Account::Lowercasename),
            Key("oldnames", &Account::Oldnames), Key("currency", &Account::Currency),
            Key("starpoint_expire_at", &Account::StarpointExpireAt), Key("trophy_history", &Account::TrophyHistory),
            Key("tids", &Account::Tids), Key("groupvalue", &Account::Groupvalue), Key("guide", &Account::Guide),
            Key("iconid", &Account::Iconid), Key("levelinfo", &Account::Levelinfo), Key("mainstid", &Account::Mainstid),
            Key("fan", &Account::Fan), Key("eloratings", &Account::Eloratings), Key("wins", &Account::Wins),
            Key("recentwins", &Account::Recentwins), Key("streaks", &Account::Streaks), Key("temp", &Account::Temp),
            Key("friendsetting", &Account::Friendsetting), Key("total_match_count", &Account::TotalMatchCount),
            Key("total_forfeiture_match_count", &Account::TotalForfeitureMatchCount),
            Key("total_sim_match_count", &Account::TotalSimMatchCount),
            Key("total_abnormal_match_count", &Account::TotalAbnormalMatchCount), Key("touchedat", &Account::Touchedat),
            Key("createdat", &Account::Createdat), Key("option", &Account::Option), Key("matched", &Account::Matched),
            Key("team_maked", &Account::TeamMaked), Key("leaguesim_freepass", &Account::LeaguesimFreepass),
            Key("vip", &Account::Vip), Key("mvip", &Account::Mvip), Key("playlimit", &Account::Playlimit),
            Key("simple_counter", &Account::SimpleCounter), Key("unused_simple_counter", &Account::UnusedSimpleCounter),
            Key("roster", &Account::Roster), Key("trade_detail_search_presets", &Account::TradeDetailSearchPresets),
            Key("profile", &Account::Profile), Key("random_seed", &Account::RandomSeed),
            Key("club_system_id", &Account::ClubSystemId), Key("use_club_system_logo", &Account::UseClubSystemLogo),
            Key("multisquad_local_push", &Account::MultisquadLocalPush), Key("is_unification", &Account::IsUnification),
            Key("addressInfo", &Account::Addressinfo), Key("version", &Account::Version), Key("igr", &Account::Igr),
            Key("star", &Account::Star), Key("vip_display", &Account::VipDisplay),
            Key("mvip_display", &Account::MvipDisplay), Key("popup_verification_date", &Account::PopupVerificationDate),
            Key("manager_mode", &Account::ManagerMode))

VEXO_RECORD(Restriction, Key("banned_at", &Restriction::BannedAt), Key("unbanned_at", &Restriction::UnbannedAt),
            Key("reason", &Restriction::Reason))

VEXO_DERIVED_RECORD(RawBan_Match, Restriction, Key("match_type", &RawBan_Match::MatchType),
                    Key("level", &RawBan_Match::Level), Key("level_unbanned_at", &RawBan_Match::LevelUnbannedAt))

VEXO_RECORD(RawBan, Key("_id", &RawBan::Id), Key("unbanned_at", &RawBan::UnbannedAt),
            Key("add_friend", &RawBan::AddFriend), Key("chat", &RawBan::Chat),
            Key("chatrestriction", &RawBan::Chatrestriction), Key("login", &RawBan::Login),
            Key("match", &RawBan::Match), Key("trade", &RawBan::Trade), Key("use_multi_items", &RawBan::UseMultiItems),
            Key("match_penalty", &RawBan::MatchPenalty))

VEXO_RECORD(CommonNotification, Key("_id", &CommonNotification::Id), Key("accountid", &CommonNotification::Accountid),
            Key("category", &CommonNotification::Category), Key("type", &CommonNotification::Type),
            Key("message", &CommonNotification::Message), Key("args", &CommonNotification::Args),
            Key("link", &CommonNotification::Link), Key("is_new", &CommonNotification::IsNew),
            Key("created_at", &CommonNotification::CreatedAt))

VEXO_RECORD(UserAccountNameRequest, Key("name", &UserAccountNameRequest::Name))

VEXO_RECORD(RosterUpdateReward_Bp, Key("league", &RosterUpdateReward_Bp::League),
            Key("weekly_rank_league", &RosterUpdateReward_Bp::WeeklyRankLeague))

VEXO_RECORD(RosterUpdateReward_Vellcash, Key("weekly_rank_league", &RosterUpdateReward_Vellcash::WeeklyRankLeague))

VEXO_RECORD(RosterUpdateReward, Key("bp", &RosterUpdateReward::Bp), Key("vellcash", &RosterUpdateReward::Vellcash),
            Key("starpoint", &RosterUpdateReward::Starpoint))

} // namespace VEXO::Server
