/*
 * Lists the JSON keys for the records that describe a match's state, the statistics of a finished
 * match, play styles and match history. Each VEXO_RECORD entry names one struct and supplies the
 * schema behind the Keys() that the header declares for it, and each Key pairs a key text with a
 * pointer to the member that holds the value. Records nest through their member types: the entry
 * for MobileManagerMatchFact names home and away only as members, and the fields inside them come
 * from the entry for MobileManagerMatchFactSide. A new member needs both its declaration in the
 * header and a Key here.
 */
#include "Server/MatchFactRecords.h"

namespace VEXO::Server {

// The key text is independent of the member name and has to be exact, since the compiler checks
// the member pointer but not the string. Spelling differs between related records: the shots of a
// MobileManagerMatchFactSide are under "shots", those of a MatchHistoryElementSide under "shot",
// while Shotsongoal is "shotsOnGoal" in both. A member left out of its list still compiles, but
// the schema then knows nothing of it. Home and away share one entry, as do goals for and goals
// against, because the header makes those names aliases of one struct; an entry for an alias would
// define the same Keys() twice.
VEXO_RECORD(MobileManagerMatchState, Key("state", &MobileManagerMatchState::State))

VEXO_RECORD(MobileManagerMatchFact_Info, Key("matchend", &MobileManagerMatchFact_Info::Matchend),
            Key("motm", &MobileManagerMatchFact_Info::Motm))

VEXO_RECORD(MobileManagerMatchFactPlayer, Key("_id", &MobileManagerMatchFactPlayer::Id),
            Key("spid", &MobileManagerMatchFactPlayer::Spid), Key("pos", &MobileManagerMatchFactPlayer::Pos),
            Key("rating", &MobileManagerMatchFactPlayer::Rating), Key("goals", &MobileManagerMatchFactPlayer::Goals),
            Key("shots", &MobileManagerMatchFactPlayer::Shots), Key("assists", &MobileManagerMatchFactPlayer::Assists),
            Key("passes", &MobileManagerMatchFactPlayer::Passes),
            Key("dribbles", &MobileManagerMatchFactPlayer::Dribbles),
            Key("tackles", &MobileManagerMatchFactPlayer::Tackles), Key("fouls", &MobileManagerMatchFactPlayer::Fouls),
            Key("cards", &MobileManagerMatchFactPlayer::Cards),
            Key("intercepts", &MobileManagerMatchFactPlayer::Intercepts),
            Key("blocks", &MobileManagerMatchFactPlayer::Blocks),
            Key("clearances", &MobileManagerMatchFactPlayer::Clearances),
            Key("saves", &MobileManagerMatchFactPlayer::Saves), Key("headers", &MobileManagerMatchFactPlayer::Headers),
            Key("possession", &MobileManagerMatchFactPlayer::Possession))

VEXO_RECORD(MobileManagerMatchFactSide, Key("shots", &MobileManagerMatchFactSide::Shots),
            Key("shotsOnGoal", &MobileManagerMatchFactSide::Shotsongoal),
            Key("passes", &MobileManagerMatchFactSide::Passes),
            Key("possession", &MobileManagerMatchFactSide::Possession),
            Key("corner", &MobileManagerMatchFactSide::Corner), Key("tackles", &MobileManagerMatchFactSide::Tackles),
            Key("fouls", &MobileManagerMatchFactSide::Fouls), Key("offsides", &MobileManagerMatchFactSide::Offsides),
            Key("cards", &MobileManagerMatchFactSide::Cards), Key("injury", &MobileManagerMatchFactSide::Injury),
            Key("players", &MobileManagerMatchFactSide::Players))

VEXO_RECORD(MobileManagerMatchFact, Key("homeScore", &MobileManagerMatchFact::Homescore),
            Key("awayScore", &MobileManagerMatchFact::Awayscore), Key("info", &MobileManagerMatchFact::Info),
            Key("home", &MobileManagerMatchFact::Home), Key("away", &MobileManagerMatchFact::Away),
            Key("players", &MobileManagerMatchFact::Players))

VEXO_RECORD(MatchPlayStyle_GoalForType, Key("inpenalty", &MatchPlayStyle_GoalForType::Inpenalty),
            Key("type", &MatchPlayStyle_GoalForType::Type))

VEXO_RECORD(MatchPlayStyle_RelativeMatchHistory, Key("win", &MatchPlayStyle_RelativeMatchHistory::Win),
            Key("lose", &MatchPlayStyle_RelativeMatchHistory::Lose),
            Key("draw", &MatchPlayStyle_RelativeMatchHistory::Draw))

VEXO_RECORD(MatchPlayStyle, Key("user_play_style", &MatchPlayStyle::UserPlayStyle),
            Key("goal_for_type", &MatchPlayStyle::GoalForType),
            Key("goal_against_type", &MatchPlayStyle::GoalAgainstType),
            Key("relative_match_history", &MatchPlayStyle::RelativeMatchHistory))

VEXO_RECORD(MatchHistoryElementSide_Account, Key("name", &MatchHistoryElementSide_Account::Name),
            Key("aid", &MatchHistoryElementSide_Account::Aid))

VEXO_RECORD(MatchHistoryElementSide, Key("accounts", &MatchHistoryElementSide::Accounts),
            Key("teamid", &MatchHistoryElementSide::Teamid), Key("crestcode", &MatchHistoryElementSide::Crestcode),
            Key("score", &MatchHistoryElementSide::Score), Key("shootout", &MatchHistoryElementSide::Shootout),
            Key("shot", &MatchHistoryElementSide::Shot), Key("shotsOnGoal", &MatchHistoryElementSide::Shotsongoal),
            Key("passes", &MatchHistoryElementSide::Passes), Key("possession", &MatchHistoryElementSide::Possession),
            Key("corner", &MatchHistoryElementSide::Corner), Key("tackles", &MatchHistoryElementSide::Tackles),
            Key("fouls", &MatchHistoryElementSide::Fouls), Key("offsides", &MatchHistoryElementSide::Offsides),
            Key("cards", &MatchHistoryElementSide::Cards), Key("injury", &MatchHistoryElementSide::Injury))

VEXO_RECORD(MatchHistoryElement, Key("matchtype", &MatchHistoryElement::Matchtype),
            Key("wdl", &MatchHistoryElement::Wdl), Key("forfeit", &MatchHistoryElement::Forfeit),
            Key("myside", &MatchHistoryElement::Myside), Key("arena_round", &MatchHistoryElement::ArenaRound),
            Key("matchedat", &MatchHistoryElement::Matchedat), Key("home", &MatchHistoryElement::Home),
            Key("away", &MatchHistoryElement::Away),
            Key("player_recommend_info", &MatchHistoryElement::PlayerRecommendInfo))

VEXO_RECORD(MatchHistoryRecentAccount, Key("accountid", &MatchHistoryRecentAccount::Accountid),
            Key("name", &MatchHistoryRecentAccount::Name), Key("level", &MatchHistoryRecentAccount::Level),
            Key("division", &MatchHistoryRecentAccount::Division),
            Key("placement_result_division", &MatchHistoryRecentAccount::PlacementResultDivision),
            Key("matchedat", &MatchHistoryRecentAccount::Matchedat))

VEXO_RECORD(MatchHistory, Key("_id", &MatchHistory::Id), Key("accountid", &MatchHistory::Accountid),
            Key("teamtype", &MatchHistory::Teamtype), Key("history", &MatchHistory::History),
            Key("recent_accounts", &MatchHistory::RecentAccounts))

VEXO_RECORD(SSFMatchHistoryElementPosition, Key("rating", &SSFMatchHistoryElementPosition::Rating),
            Key("goals", &SSFMatchHistoryElementPosition::Goals),
            Key("assists", &SSFMatchHistoryElementPosition::Assists),
            Key("defenses", &SSFMatchHistoryElementPosition::Defenses),
            Key("win", &SSFMatchHistoryElementPosition::Win), Key("draw", &SSFMatchHistoryElementPosition::Draw),
            Key("lose", &SSFMatchHistoryElementPosition::Lose))

} // namespace VEXO::Server
