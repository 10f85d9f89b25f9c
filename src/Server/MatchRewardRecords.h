/*
 * Holds the outcome of a match as a tree of plain records with MatchReward at the root. Account
 * splits into experience and money, and the money details split again into one small fact record
 * per reason. Nested records are held through Ref, while single numbers sit directly in their
 * struct and start at zero. Money totals and fact values use BigInteger, whereas experience stays
 * in 64-bit integers, so the two kinds of sums should not share a helper that narrows to 64 bits.
 */
#pragma once

#include "Engine/Base/BigInteger.h"
#include "Engine/Json/Record.h"
#include "Server/AccountRecords.h"
#include "Server/CommonRecords.h"

namespace VEXO::Server {

struct MatchAccountDetails {
    std::int64_t Match = 0;
    std::int64_t Igr = 0;
    std::int64_t Vip = 0;
    std::int64_t Event = 0;
    std::int64_t Win = 0;
    std::int64_t Boost = 0;
    static const Schema& Keys();
};

struct MatchAccountExperience {
    /// The total gained.
    std::int64_t Addend = 0;
    Ref<MatchAccountDetails> Details;
    /// The level after the match.
    Ref<LevelInfo> Levelinfo;
    static const Schema& Keys();
};

struct MatchAccountMoneyDetailsFact {
    BigInteger Value;
    bool Highlight = false;
    static const Schema& Keys();
};

struct MatchAccountMoneyDetailsTicketFact {
    BigInteger Value;
    bool Highlight = false;
    // A 64-bit integer here, although the members of the same name in MatchAccount_Money are
    // BigInteger.
    std::int64_t Igr = 0;
    std::int64_t Vip = 0;
    // Optional, unlike Igr and Vip, so that no boost at all can be told from a boost of 0.
    std::optional<std::int64_t> Boost;
    static const Schema& Keys();
};

struct MatchAccountMoneyDetails {
    Ref<MatchAccountMoneyDetailsFact> Possession;
    Ref<MatchAccountMoneyDetailsFact> PassAcc;
    Ref<MatchAccountMoneyDetailsFact> Intercept;
    Ref<MatchAccountMoneyDetailsFact> GkGoodDefence;
    Ref<MatchAccountMoneyDetailsFact> Corner;
    Ref<MatchAccountMoneyDetailsFact> Freekicks;
    Ref<MatchAccountMoneyDetailsFact> Win;
    Ref<MatchAccountMoneyDetailsFact> Goal;
    Ref<MatchAccountMoneyDetailsFact> GoalDifference;
    Ref<MatchAccountMoneyDetailsFact> CleanSheet;
    Ref<MatchAccountMoneyDetailsFact> Firstgoal;
    // The one entry with the ticket type, which adds its own igr, vip and boost parts; code that
    // loops over the plain facts has to handle it apart.
    Ref<MatchAccountMoneyDetailsTicketFact> TicketSellingReward;
    static const Schema& Keys();
};

struct MatchAccount_Money {
    Ref<MatchAccountMoneyDetails> Details;
    /// The total gained.
    BigInteger Addend;
    std::string Grade;
    BigInteger Igr;
    BigInteger Vip;
    BigInteger TicketIncome;
    std::optional<BigInteger> Boost;
    static const Schema& Keys();
};

struct MatchAccount {
    Ref<MatchAccountExperience> Exp;
    Ref<MatchAccount_Money> Money;
    static const Schema& Keys();
};

struct MatchReward_GroupRankedLeague {
    std::int64_t Score = 0;
    double Elo = 0;
    static const Schema& Keys();
};

struct MatchRewardPlayer {
    std::int64_t Addend = 0;
    bool Levelup = false;
    std::int64_t Prevexp = 0;
    static const Schema& Keys();
};

/// What a finished match gives the user.
struct MatchReward {
    Ref<MatchAccount> Account;
    std::vector<Ref<StandardRewardItem>> Levelupitems;
    Ref<MatchReward_GroupRankedLeague> GroupRankedLeague;
    // Has three states: absent, false and true. Testing the optional itself only tells whether a
    // value is present, so an optional holding false still passes; read the value inside.
    std::optional<bool> Showfanreward;
    /// The fans' verdict, shown when `Showfanreward` is true.
    std::string Matchgrade;
    /// By card id.
    OrderedMap<std::string, Ref<MatchRewardPlayer>> Players;
    std::int64_t Vip = 0;
    // A flag here, while the Igr members further down the tree are amounts.
    bool Igr = false;
    static const Schema& Keys();
};

} // namespace VEXO::Server
