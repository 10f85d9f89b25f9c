/*
 * Binds each member of the user profile records to its JSON key. Every entry pairs a key text with
 * a member pointer, and the records nest as the members do: UserProfile at the bottom refers to
 * the sections above it, and those refer to smaller records such as the level or the win record.
 * The compiler checks the member pointers but not the key texts, so a misspelt key still builds.
 * Derived records list their own keys and name their base for the rest.
 */
#include "Server/UserProfileRecords.h"

namespace VEXO::Server {

// The key texts follow no single style and have to be kept letter for letter. Requiredexp is
// 'requiredExp', Addressip is 'addressIp' and Addressinfo is 'addressInfo', while most neighbours
// use lower case with underscores, and 'Crestcode' alone starts with a capital. The club leagues
// say 'goal' where the group league says 'goals'. Key lookup respects case, so tidying one of
// these spellings would cut the member off from its value. A new member also needs an entry here,
// or it takes no part in reading and writing.
VEXO_RECORD(SaveProfileImageRequest, Key("code", &SaveProfileImageRequest::Code))

VEXO_RECORD(UserProfile_Level, Key("level", &UserProfile_Level::Level), Key("exp", &UserProfile_Level::Exp),
            Key("requiredExp", &UserProfile_Level::Requiredexp))

VEXO_RECORD(UserProfile_Addressinfo, Key("region", &UserProfile_Addressinfo::Region),
            Key("city", &UserProfile_Addressinfo::City), Key("province", &UserProfile_Addressinfo::Province),
            Key("country", &UserProfile_Addressinfo::Country), Key("addressIp", &UserProfile_Addressinfo::Addressip))

VEXO_RECORD(UserProfile_AccountSummary, Key("iconid", &UserProfile_AccountSummary::Iconid),
            Key("name", &UserProfile_AccountSummary::Name), Key("level", &UserProfile_AccountSummary::Level),
            Key("createdate", &UserProfile_AccountSummary::Createdate),
            Key("logindate", &UserProfile_AccountSummary::Logindate),
            Key("formation_copycount", &UserProfile_AccountSummary::FormationCopycount),
            Key("addressInfo", &UserProfile_AccountSummary::Addressinfo))

VEXO_RECORD(UserProfile_ConnectStatus, Key("connected", &UserProfile_ConnectStatus::Connected),
            Key("match_type", &UserProfile_ConnectStatus::MatchType),
            Key("match_started_at", &UserProfile_ConnectStatus::MatchStartedAt),
            Key("match_id", &UserProfile_ConnectStatus::MatchId),
            Key("hotjoinable", &UserProfile_ConnectStatus::Hotjoinable),
            Key("hotjoinable_at", &UserProfile_ConnectStatus::HotjoinableAt))

VEXO_RECORD(UserProfile_Record, Key("wons", &UserProfile_Record::Wons), Key("losts", &UserProfile_Record::Losts),
            Key("draws", &UserProfile_Record::Draws))

VEXO_RECORD(UserProfile_ClubLeague, Key("teamcode", &UserProfile_ClubLeague::Teamcode),
            Key("teamvalue", &UserProfile_ClubLeague::Teamvalue),
            Key("max_difficulty", &UserProfile_ClubLeague::MaxDifficulty),
            Key("record", &UserProfile_ClubLeague::Record), Key("rank", &UserProfile_ClubLeague::Rank),
            Key("championships", &UserProfile_ClubLeague::Championships), Key("goal", &UserProfile_ClubLeague::Goal),
            Key("friend_match_wins", &UserProfile_ClubLeague::FriendMatchWins),
            Key("leagueid", &UserProfile_ClubLeague::Leagueid))

VEXO_RECORD(UserProfile_ClubRankedLeague, Key("division", &UserProfile_ClubRankedLeague::Division),
            Key("record", &UserProfile_ClubRankedLeague::Record), Key("goal", &UserProfile_ClubRankedLeague::Goal),
            Key("maxstreaks", &UserProfile_ClubRankedLeague::Maxstreaks),
            Key("elorating", &UserProfile_ClubRankedLeague::Elorating))

VEXO_RECORD(UserProfile_Stadium, Key("stadiumid", &UserProfile_Stadium::Stadiumid),
            Key("level", &UserProfile_Stadium::Level))

VEXO_RECORD(UserProfile_Jerseycode, Key("home", &UserProfile_Jerseycode::Home),
            Key("away", &UserProfile_Jerseycode::Away))

VEXO_RECORD(UserProfile_GroupTeam, Key("stadium", &UserProfile_GroupTeam::Stadium),
            Key("jerseycode", &UserProfile_GroupTeam::Jerseycode), Key("Crestcode", &UserProfile_GroupTeam::Crestcode))

VEXO_RECORD(UserProfile_GroupRankedLeague, Key("matchtype", &UserProfile_GroupRankedLeague::Matchtype),
            Key("division", &UserProfile_GroupRankedLeague::Division),
            Key("prev_max_division", &UserProfile_GroupRankedLeague::PrevMaxDivision),
            Key("record", &UserProfile_GroupRankedLeague::Record), Key("rank", &UserProfile_GroupRankedLeague::Rank),
            Key("maxstreaks", &UserProfile_GroupRankedLeague::Maxstreaks),
            Key("goals", &UserProfile_GroupRankedLeague::Goals),
            Key("maxgoals", &UserProfile_GroupRankedLeague::Maxgoals),
            Key("elorating", &UserProfile_GroupRankedLeague::Elorating),
            Key("maxelorating", &UserProfile_GroupRankedLeague::Maxelorating),
            Key("is_placement", &UserProfile_GroupRankedLeague::IsPlacement))

VEXO_DERIVED_RECORD(UserProfile_GroupRankedLeague2Vs2, UserProfile_GroupRankedLeague,
                    Key("discomfort", &UserProfile_GroupRankedLeague2Vs2::Discomfort))

VEXO_RECORD(UserProfile_ChampionshipLeague, Key("league_type", &UserProfile_ChampionshipLeague::LeagueType),
            Key("final_rank", &UserProfile_ChampionshipLeague::FinalRank),
            Key("rounds", &UserProfile_ChampionshipLeague::Rounds))

VEXO_DERIVED_RECORD(UserProfile_SsfGroupRankedLeague4Vs4, UserProfile_GroupRankedLeague2Vs2,
                    Key("manofthematch_count", &UserProfile_SsfGroupRankedLeague4Vs4::ManofthematchCount),
                    Key("avgrating", &UserProfile_SsfGroupRankedLeague4Vs4::Avgrating))

VEXO_RECORD(UserProfile_Daily, Key("total", &UserProfile_Daily::Total), Key("completed", &UserProfile_Daily::Completed))

VEXO_RECORD(UserProfile_ClubMission, Key("daily", &UserProfile_ClubMission::Daily),
            Key("weekly", &UserProfile_ClubMission::Weekly))

VEXO_RECORD(UserProfile_ClubSystem, Key("name", &UserProfile_ClubSystem::Name),
            Key("logo", &UserProfile_ClubSystem::Logo), Key("member_cnt", &UserProfile_ClubSystem::MemberCnt),
            Key("club_mission", &UserProfile_ClubSystem::ClubMission))

VEXO_RECORD(UserProfile, Key("aid", &UserProfile::Aid), Key("account_summary", &UserProfile::AccountSummary),
            Key("connect_status", &UserProfile::ConnectStatus),
            Key("is_latest_roster_season", &UserProfile::IsLatestRosterSeason),
            Key("active_teams", &UserProfile::ActiveTeams), Key("club_league", &UserProfile::ClubLeague),
            Key("club_ranked_league", &UserProfile::ClubRankedLeague), Key("group_team", &UserProfile::GroupTeam),
            Key("group_ranked_league", &UserProfile::GroupRankedLeague),
            Key("group_ranked_manager_league", &UserProfile::GroupRankedManagerLeague),
            Key("group_ranked_league_2vs2", &UserProfile::GroupRankedLeague2Vs2),
            Key("championship_league", &UserProfile::ChampionshipLeague),
            Key("ssf_group_ranked_league_4vs4", &UserProfile::SsfGroupRankedLeague4Vs4),
            Key("club_system", &UserProfile::ClubSystem), Key("exist_arena_squad", &UserProfile::ExistArenaSquad))

} // namespace VEXO::Server
