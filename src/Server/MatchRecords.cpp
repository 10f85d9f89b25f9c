/*
 * Ties the match requests, the match itself and the records that hang from it to their JSON keys,
 * and decides whether a side belongs to an account. Match is the root: it leads to two MatchSide
 * records, to observers and administrators, and to the options, reward and result, and each side
 * leads on to its accounts and players. Each VEXO_RECORD entry covers one struct of that tree and
 * pairs key texts with pointers to members as the schema behind Keys(). MatchSide::IsPlayedBy is
 * the one function written out here, and it needs a side whose account list is already filled.
 */
#include "Server/MatchRecords.h"

namespace VEXO::Server {

// TeamColor and TempSquad are nested in MatchRequest, yet their Key lists name them without that
// prefix, which relies on the names being looked up inside the nested struct. The prefix in the
// first argument matters, because MatchSide uses another TeamColor that belongs to the namespace.
// Several request members are named apart from their keys: SquadId goes with "squadidx", PlayerIds
// with "pids", Capitan with "captain" and MatchType with "type". MatchSide has both "squad_id", a
// text, and "squad_idx", an optional number, so the request's SquadId has the type of the side's
// SquadIdx and not of its SquadId.
VEXO_RECORD(MatchRequest::TeamColor, Key("id", &TeamColor::Id), Key("is_start", &TeamColor::IsStart),
            Key("level", &TeamColor::Level))

VEXO_RECORD(MatchRequest::TempSquad, Key("captain", &TempSquad::Capitan), Key("kickers", &TempSquad::Kickers),
            Key("pids", &TempSquad::PlayerIds), Key("tactics", &TempSquad::Tactics))

VEXO_RECORD(MatchRequest, Key("squadidx", &MatchRequest::SquadId), Key("tacticidx", &MatchRequest::TacticId),
            Key("teamcolors", &MatchRequest::TeamColors), Key("temp_squad", &MatchRequest::TemporarySquad),
            Key("type", &MatchRequest::MatchType))

VEXO_RECORD(MatchSquadAndTacticSaveRequest, Key("squadidx", &MatchSquadAndTacticSaveRequest::SquadId),
            Key("tacticidx", &MatchSquadAndTacticSaveRequest::TacticId))

VEXO_RECORD(MobileMatchEndRequest, Key("matchend", &MobileMatchEndRequest::MatchEndReason))

VEXO_RECORD(MatchResult, Key("wdl", &MatchResult::Wdl), Key("opponentname", &MatchResult::Opponentname),
            Key("mygoals", &MatchResult::Mygoals), Key("opponentgoals", &MatchResult::Opponentgoals),
            Key("mycrestid", &MatchResult::Mycrestid), Key("opponentcrestid", &MatchResult::Opponentcrestid),
            Key("myteamnames", &MatchResult::Myteamnames), Key("opponentteamnames", &MatchResult::Opponentteamnames),
            Key("my_shootout_score", &MatchResult::MyShootoutScore),
            Key("oppo_shootout_score", &MatchResult::OppoShootoutScore), Key("rank", &MatchResult::Rank),
            Key("accumulated_wdl", &MatchResult::AccumulatedWdl))

VEXO_RECORD(MatchDivisions, Key("prev_max_division", &MatchDivisions::PrevMaxDivision),
            Key("seasonid", &MatchDivisions::Seasonid), Key("division", &MatchDivisions::Division),
            Key("score", &MatchDivisions::Score), Key("cycle_results", &MatchDivisions::CycleResults),
            Key("giveup_count", &MatchDivisions::GiveupCount),
            Key("relegation_score", &MatchDivisions::RelegationScore),
            Key("promotion_score", &MatchDivisions::PromotionScore))

VEXO_RECORD(MatchJoinedAccount_Tags, Key("rewarded", &MatchJoinedAccount_Tags::Rewarded),
            Key("result", &MatchJoinedAccount_Tags::Result), Key("afk", &MatchJoinedAccount_Tags::Afk),
            Key("nomanner", &MatchJoinedAccount_Tags::Nomanner), Key("nogame", &MatchJoinedAccount_Tags::Nogame),
            Key("disconnected", &MatchJoinedAccount_Tags::Disconnected),
            Key("can_reward", &MatchJoinedAccount_Tags::CanReward),
            Key("trollpoint", &MatchJoinedAccount_Tags::Trollpoint), Key("desync", &MatchJoinedAccount_Tags::Desync),
            Key("relay_disconn", &MatchJoinedAccount_Tags::RelayDisconn),
            Key("new_elorating", &MatchJoinedAccount_Tags::NewElorating))

VEXO_RECORD(MatchJoinedAccount_ClubSystem, Key("id", &MatchJoinedAccount_ClubSystem::Id),
            Key("name", &MatchJoinedAccount_ClubSystem::Name), Key("logo", &MatchJoinedAccount_ClubSystem::Logo))

VEXO_RECORD(MatchJoinedAccount, Key("id", &MatchJoinedAccount::Id), Key("owner", &MatchJoinedAccount::Owner),
            Key("mobileid", &MatchJoinedAccount::Mobileid), Key("name", &MatchJoinedAccount::Name),
            Key("elorating", &MatchJoinedAccount::Elorating), Key("wins", &MatchJoinedAccount::Wins),
            Key("ip", &MatchJoinedAccount::Ip), Key("level", &MatchJoinedAccount::Level),
            Key("divisions", &MatchJoinedAccount::Divisions),
            Key("placement_result_division", &MatchJoinedAccount::PlacementResultDivision),
            Key("state", &MatchJoinedAccount::State), Key("vip", &MatchJoinedAccount::Vip),
            Key("igr", &MatchJoinedAccount::Igr), Key("tags", &MatchJoinedAccount::Tags),
            Key("connect_type", &MatchJoinedAccount::ConnectType), Key("is_auto", &MatchJoinedAccount::IsAuto),
            Key("crestcode", &MatchJoinedAccount::Crestcode), Key("is_bot", &MatchJoinedAccount::IsBot),
            Key("club_system", &MatchJoinedAccount::ClubSystem),
            Key("use_club_system_logo", &MatchJoinedAccount::UseClubSystemLogo),
            Key("play_style", &MatchJoinedAccount::PlayStyle), Key("hotjoin_allow", &MatchJoinedAccount::HotjoinAllow),
            Key("privacy", &MatchJoinedAccount::Privacy), Key("sub_type", &MatchJoinedAccount::SubType),
            Key("star", &MatchJoinedAccount::Star),
            Key("recent_match_results", &MatchJoinedAccount::RecentMatchResults),
            Key("ml_elorating", &MatchJoinedAccount::MlElorating),
            Key("ml_condition_id", &MatchJoinedAccount::MlConditionId),
            Key("max_division", &MatchJoinedAccount::MaxDivision),
            Key("last_season_id", &MatchJoinedAccount::LastSeasonId), Key("streak", &MatchJoinedAccount::Streak))

VEXO_RECORD(MatchPlayer, Key("_id", &MatchPlayer::Id), Key("aid", &MatchPlayer::Aid), Key("state", &MatchPlayer::State),
            Key("spid", &MatchPlayer::Spid), Key("jersey", &MatchPlayer::Jersey), Key("grade", &MatchPlayer::Grade),
            Key("traits", &MatchPlayer::Traits), Key("skill_moves", &MatchPlayer::SkillMoves),
            Key("leaguepenalty", &MatchPlayer::Leaguepenalty), Key("stamina", &MatchPlayer::Stamina),
            Key("level", &MatchPlayer::Level), Key("exp", &MatchPlayer::Exp), Key("ovrboost", &MatchPlayer::Ovrboost),
            Key("condition", &MatchPlayer::Condition), Key("expand", &MatchPlayer::Expand),
            Key("trainers_info", &MatchPlayer::TrainersInfo), Key("teamcolor_prefer", &MatchPlayer::TeamcolorPrefer),
            Key("top", &MatchPlayer::Top), Key("bottoms", &MatchPlayer::Bottoms), Key("shoes", &MatchPlayer::Shoes),
            Key("is_time_limited", &MatchPlayer::IsTimeLimited),
            Key("intensive_training", &MatchPlayer::IntensiveTraining), Key("bound", &MatchPlayer::Bound),
            Key("actionshot_id", &MatchPlayer::ActionshotId),
            Key("actionshot_version", &MatchPlayer::ActionshotVersion))

VEXO_RECORD(MatchSide, Key("teamid", &MatchSide::Teamid), Key("teamtype", &MatchSide::Teamtype),
            Key("clubteamid", &MatchSide::Clubteamid), Key("elorating", &MatchSide::Elorating),
            Key("teamkitid", &MatchSide::Teamkitid), Key("crestcode", &MatchSide::Crestcode),
            Key("captain", &MatchSide::Captain), Key("accounts", &MatchSide::Accounts),
            Key("players", &MatchSide::Players), Key("teamcolors", &MatchSide::Teamcolors),
            Key("formation", &MatchSide::Formation), Key("squad", &MatchSide::Squad),
            Key("tacticidx", &MatchSide::Tacticidx), Key("ready", &MatchSide::Ready), Key("crowd", &MatchSide::Crowd),
            Key("managerid", &MatchSide::Managerid), Key("stadium", &MatchSide::Stadium),
            Key("connect_type", &MatchSide::ConnectType), Key("platform", &MatchSide::Platform),
            Key("jerseys", &MatchSide::Jerseys), Key("jerseyidx", &MatchSide::Jerseyidx),
            Key("jerseyselected", &MatchSide::Jerseyselected), Key("drawmode", &MatchSide::Drawmode),
            Key("drawmode_selected", &MatchSide::DrawmodeSelected), Key("ovrs", &MatchSide::Ovrs),
            Key("ball", &MatchSide::Ball), Key("squad_id", &MatchSide::SquadId), Key("squad_idx", &MatchSide::SquadIdx),
            Key("cheer", &MatchSide::Cheer), Key("tactical_training", &MatchSide::TacticalTraining),
            Key("rival_info", &MatchSide::RivalInfo))

bool MatchSide::IsPlayedBy(std::string_view accountId) const {
    // The order of the three tests matters. An empty list stops at the first, because front() on
    // an empty vector is undefined, and an empty Ref stops at the second, before -> reads through
    // it; both give false. Only the first account counts: with accounts "a1" and "b2", asking for
    // "a1" gives true and asking for "b2" gives false, although it is in the list. The comparison
    // is exact and case-sensitive, and it uses Id, not Owner or Mobileid. A caller that asks both
    // sides of a match has to allow for neither answering true.
    return !Accounts.empty() && Accounts.front() && Accounts.front()->Id == accountId;
}

// Uses the same "accounts" key and the same element type as MatchSide, but has no players, no
// squad and no IsPlayedBy. One entry is enough for both "observer" and "admin" in Match, since
// both members have this type. The Match_Result entry below is not the MatchResult entry above: it
// holds two scores by home and away, where MatchResult counts "mygoals" and "opponentgoals" from
// one account's side. For a user playing away, a homeScore of 1 and an awayScore of 3 mean three
// goals of their own.
VEXO_RECORD(NonPlayMatchSide, Key("accounts", &NonPlayMatchSide::Accounts))

VEXO_RECORD(Match_Result, Key("awayScore", &Match_Result::Awayscore), Key("homeScore", &Match_Result::Homescore))

VEXO_RECORD(Match, Key("matchid", &Match::Matchid), Key("type", &Match::Type), Key("state", &Match::State),
            Key("home", &Match::Home), Key("away", &Match::Away), Key("observer", &Match::Observer),
            Key("admin", &Match::Admin), Key("opts", &Match::Opts), Key("synced_count", &Match::SyncedCount),
            Key("synced", &Match::Synced), Key("updated_at", &Match::UpdatedAt), Key("created_at", &Match::CreatedAt),
            Key("lpver", &Match::Lpver), Key("play_style_version", &Match::PlayStyleVersion),
            Key("abnormal_end_side", &Match::AbnormalEndSide), Key("reward", &Match::Reward),
            Key("result", &Match::Result))

} // namespace VEXO::Server
