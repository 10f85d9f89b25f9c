/*
 * Declares plain data structs for a match as it is reported and remembered: its state, the
 * statistics of a finished match, play style and match history. They form trees, in which
 * MobileManagerMatchFact reaches its two sides and their players through Ref, and MatchHistory
 * reaches its elements through an ordered map. A number declared with = 0 cannot tell a missing
 * value from a real zero, while a std::optional member can. Each struct's static Keys() returns
 * its JSON schema, so a change to a member has to be matched in that struct's key list.
 */
#pragma once

#include "Engine/Base/DateTime.h"
#include "Engine/Json/Record.h"

namespace VEXO::Server {

// A fresh record has an empty State, which is none of the six texts, so code that compares it
// needs a branch for an unlisted value.
struct MobileManagerMatchState {
    /// "not_in_match", "in_match_making", "in_match_play", "match_end", "match_end_give_up" or "match_dismiss".
    std::string State;
    static const Schema& Keys();
};

struct MobileManagerMatchFact_Info {
    std::int64_t Matchend = 0;
    /// The man of the match.
    std::string Motm;
    static const Schema& Keys();
};

/// Its lists should hold two counts, attempts and successes.
struct MobileManagerMatchFactPlayer {
    std::string Id;
    std::int64_t Spid = 0;
    std::int64_t Pos = 0;
    double Rating = 0;
    std::int64_t Goals = 0;
    std::vector<std::int64_t> Shots;
    std::int64_t Assists = 0;
    std::vector<std::int64_t> Passes;
    std::vector<std::int64_t> Dribbles;
    std::vector<std::int64_t> Tackles;
    std::int64_t Fouls = 0;
    std::vector<std::int64_t> Cards;
    std::int64_t Intercepts = 0;
    std::int64_t Blocks = 0;
    std::int64_t Clearances = 0;
    std::int64_t Saves = 0;
    std::vector<std::int64_t> Headers;
    // A list here, whereas the side's Possession is a single percentage, so the two cannot be read
    // by the same code.
    std::vector<std::int64_t> Possession;
    static const Schema& Keys();
};

/// Its lists should hold two counts: attempts and successes, or yellow and red cards.
struct MobileManagerMatchFactSide {
    // A vector does not fix its length, so check the size before reading index 0 and 1. With {9,
    // 4} there were nine attempts and four successes.
    std::vector<std::int64_t> Shots;
    std::int64_t Shotsongoal = 0;
    std::vector<std::int64_t> Passes;
    /// In percent.
    std::int64_t Possession = 0;
    std::int64_t Corner = 0;
    std::vector<std::int64_t> Tackles;
    std::int64_t Fouls = 0;
    std::int64_t Offsides = 0;
    // Yellow cards come first: {2, 1} is two yellow cards and one red.
    std::vector<std::int64_t> Cards;
    std::int64_t Injury = 0;
    std::vector<Ref<MobileManagerMatchFactPlayer>> Players;
    static const Schema& Keys();
};
using MobileManagerMatchFact_Home = MobileManagerMatchFactSide;
using MobileManagerMatchFact_Away = MobileManagerMatchFactSide;

/// The statistics of a finished match.
struct MobileManagerMatchFact {
    std::int64_t Homescore = 0;
    std::int64_t Awayscore = 0;
    Ref<MobileManagerMatchFact_Info> Info;
    Ref<MobileManagerMatchFact_Home> Home;
    Ref<MobileManagerMatchFact_Away> Away;
    // Raw Json, unlike the typed Players list of each side, so a reader has to check its shape
    // before using it.
    Json Players;
    static const Schema& Keys();
};

struct MatchPlayStyle_GoalForType {
    // Empty differs from false, and testing the optional itself only tells whether a value is
    // there.
    std::optional<bool> Inpenalty;
    std::optional<std::int64_t> Type;
    static const Schema& Keys();
};
using MatchPlayStyle_GoalAgainstType = MatchPlayStyle_GoalForType;

// Losses come before draws, so {3, 1, 2} is three wins, one loss and two draws.
// SSFMatchHistoryElementPosition puts draws before losses, so values listed by position cannot be
// carried over.
struct MatchPlayStyle_RelativeMatchHistory {
    std::int64_t Win = 0;
    std::int64_t Lose = 0;
    std::int64_t Draw = 0;
    static const Schema& Keys();
};

struct MatchPlayStyle {
    std::string UserPlayStyle;
    Ref<MatchPlayStyle_GoalForType> GoalForType;
    Ref<MatchPlayStyle_GoalAgainstType> GoalAgainstType;
    Ref<MatchPlayStyle_RelativeMatchHistory> RelativeMatchHistory;
    static const Schema& Keys();
};

struct MatchHistoryElementSide_Account {
    std::string Name;
    std::string Aid;
    static const Schema& Keys();
};

// Unlike MobileManagerMatchFactSide, it carries the accounts, the score and the shootout, but no
// players.
struct MatchHistoryElementSide {
    std::vector<Ref<MatchHistoryElementSide_Account>> Accounts;
    std::int64_t Teamid = 0;
    std::int64_t Crestcode = 0;
    std::int64_t Score = 0;
    std::int64_t Shootout = 0;
    std::vector<std::int64_t> Shot;
    std::int64_t Shotsongoal = 0;
    std::vector<std::int64_t> Passes;
    std::int64_t Possession = 0;
    std::int64_t Corner = 0;
    std::vector<std::int64_t> Tackles;
    std::int64_t Fouls = 0;
    std::int64_t Offsides = 0;
    std::vector<std::int64_t> Cards;
    std::int64_t Injury = 0;
    static const Schema& Keys();
};

// The zero defaults of Wdl and Myside both have a meaning: an unfilled element reads as a loss
// played away. With Wdl 1 and Myside 1 the account won at home, so its own numbers are in Home and
// the opponent's in Away.
struct MatchHistoryElement {
    std::int64_t Matchtype = 0;
    /// 0 for a loss, 1 for a win, 2 for a draw.
    std::int64_t Wdl = 0;
    std::int64_t Forfeit = 0;
    /// 1 at home, anything else away.
    std::int64_t Myside = 0;
    std::optional<std::int64_t> ArenaRound;
    DateTime Matchedat;
    Ref<MatchHistoryElementSide> Home;
    Ref<MatchHistoryElementSide> Away;
    Json PlayerRecommendInfo;
    static const Schema& Keys();
};

struct MatchHistoryRecentAccount {
    std::string Accountid;
    std::string Name;
    std::int64_t Level = 0;
    std::int64_t Division = 0;
    std::int64_t PlacementResultDivision = 0;
    DateTime Matchedat;
    static const Schema& Keys();
};

struct MatchHistory {
    std::string Id;
    std::string Accountid;
    std::int64_t Teamtype = 0;
    OrderedMap<std::string, Ref<MatchHistoryElement>> History;
    // Each key leads to a whole list of accounts, where a key in History leads to one element.
    OrderedMap<std::string, std::vector<Ref<MatchHistoryRecentAccount>>> RecentAccounts;
    static const Schema& Keys();
};

struct SSFMatchHistoryElementPosition {
    double Rating = 0;
    std::int64_t Goals = 0;
    std::int64_t Assists = 0;
    std::int64_t Defenses = 0;
    std::int64_t Win = 0;
    std::int64_t Draw = 0;
    std::int64_t Lose = 0;
    static const Schema& Keys();
};

} // namespace VEXO::Server
