/*
 * Maps the members of the match reward records to the names they carry in JSON, one VEXO_RECORD
 * table per struct. The tables run from the leaves to the root: detail and fact records first,
 * then MatchAccount, and last MatchReward, whose "account" key leads back down to all the
 * experience and money records. The quoted keys mix styles, such as "levelupItems",
 * "group_ranked_league" and "prevexp", so a key cannot be worked out from its member and has to be
 * copied exactly. A member left out of its table has no JSON name here, so a new field needs an
 * entry as well as a declaration.
 */
#include "Server/MatchRewardRecords.h"

namespace VEXO::Server {

// All six members are std::int64_t, so the compiler would accept two swapped pointers and the
// values would silently change places; compare each key with its member when editing. The keys
// "igr", "vip" and "boost" come back in the money tables below, where they bind to other types, so
// an entry copied from here must also have its struct name changed.
VEXO_RECORD(MatchAccountDetails, Key("match", &MatchAccountDetails::Match), Key("igr", &MatchAccountDetails::Igr),
            Key("vip", &MatchAccountDetails::Vip), Key("event", &MatchAccountDetails::Event),
            Key("win", &MatchAccountDetails::Win), Key("boost", &MatchAccountDetails::Boost))

VEXO_RECORD(MatchAccountExperience, Key("addend", &MatchAccountExperience::Addend),
            Key("details", &MatchAccountExperience::Details), Key("levelinfo", &MatchAccountExperience::Levelinfo))

VEXO_RECORD(MatchAccountMoneyDetailsFact, Key("value", &MatchAccountMoneyDetailsFact::Value),
            Key("highlight", &MatchAccountMoneyDetailsFact::Highlight))

VEXO_RECORD(MatchAccountMoneyDetailsTicketFact, Key("value", &MatchAccountMoneyDetailsTicketFact::Value),
            Key("highlight", &MatchAccountMoneyDetailsTicketFact::Highlight),
            Key("igr", &MatchAccountMoneyDetailsTicketFact::Igr), Key("vip", &MatchAccountMoneyDetailsTicketFact::Vip),
            Key("boost", &MatchAccountMoneyDetailsTicketFact::Boost))

VEXO_RECORD(MatchAccountMoneyDetails, Key("possession", &MatchAccountMoneyDetails::Possession),
            Key("pass_acc", &MatchAccountMoneyDetails::PassAcc), Key("intercept", &MatchAccountMoneyDetails::Intercept),
            Key("gk_good_defence", &MatchAccountMoneyDetails::GkGoodDefence),
            Key("corner", &MatchAccountMoneyDetails::Corner), Key("freekicks", &MatchAccountMoneyDetails::Freekicks),
            Key("win", &MatchAccountMoneyDetails::Win), Key("goal", &MatchAccountMoneyDetails::Goal),
            Key("goal_difference", &MatchAccountMoneyDetails::GoalDifference),
            Key("clean_sheet", &MatchAccountMoneyDetails::CleanSheet),
            Key("firstgoal", &MatchAccountMoneyDetails::Firstgoal),
            Key("ticket_selling_reward", &MatchAccountMoneyDetails::TicketSellingReward))

VEXO_RECORD(MatchAccount_Money, Key("details", &MatchAccount_Money::Details),
            Key("addend", &MatchAccount_Money::Addend), Key("grade", &MatchAccount_Money::Grade),
            Key("igr", &MatchAccount_Money::Igr), Key("vip", &MatchAccount_Money::Vip),
            Key("ticket_income", &MatchAccount_Money::TicketIncome), Key("boost", &MatchAccount_Money::Boost))

VEXO_RECORD(MatchAccount, Key("exp", &MatchAccount::Exp), Key("money", &MatchAccount::Money))

VEXO_RECORD(MatchReward_GroupRankedLeague, Key("score", &MatchReward_GroupRankedLeague::Score),
            Key("elo", &MatchReward_GroupRankedLeague::Elo))

VEXO_RECORD(MatchRewardPlayer, Key("addend", &MatchRewardPlayer::Addend), Key("levelup", &MatchRewardPlayer::Levelup),
            Key("prevexp", &MatchRewardPlayer::Prevexp))

VEXO_RECORD(MatchReward, Key("account", &MatchReward::Account), Key("levelupItems", &MatchReward::Levelupitems),
            Key("group_ranked_league", &MatchReward::GroupRankedLeague),
            Key("showFanReward", &MatchReward::Showfanreward), Key("matchGrade", &MatchReward::Matchgrade),
            Key("players", &MatchReward::Players), Key("vip", &MatchReward::Vip), Key("igr", &MatchReward::Igr))

} // namespace VEXO::Server
