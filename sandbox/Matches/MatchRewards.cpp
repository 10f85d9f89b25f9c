/*
 * Works out what a match earns its owner in experience, BP and fans, and what its cards learn. Pay
 * reads the membership's boosts once and passes them to each step, and each step changes the
 * account and also writes what it gave into the outcome's reward. The owner's experience and money
 * come first, then the match counters, then fans and cards. That order matters, because ticket
 * income is counted from the fans held before this match wins new ones.
 */
#include "sandbox/Matches/MatchRewards.h"

#include "sandbox/Endpoints/Cards.h"
#include "sandbox/Endpoints/Items.h"
#include "sandbox/Endpoints/Profile.h"
#include "sandbox/Endpoints/Vip.h"
#include "sandbox/Server/Backend.h"
#include "sandbox/Static/Tables.h"

#include <algorithm>
#include <cmath>

namespace VEXO::Sandbox::MatchRewards {

using Matches::Outcome;

namespace {

// A played match gives 40, and a win 40 + 20 = 60, before the boost.
constexpr int MatchExperience = 40;
constexpr int WinExperience = 20;
// The product is cut to a whole number: a rating of 7.25 gives 72.
constexpr int CardExperiencePerRatingPoint = 10;
constexpr std::int64_t LevelUpItemCode = 100300002; // A silver BP card.

// In BP.
constexpr std::int64_t PayPerPossessionPoint = 1'000;
constexpr std::int64_t PayPerPass = 500;
constexpr std::int64_t PayPerFeat = 5'000;
constexpr std::int64_t PayPerGoal = 50'000;
constexpr std::int64_t CleanSheetPay = 100'000;
constexpr std::int64_t TicketPrice = 100;

/// What the fans make of a result.
struct Verdict {
    const char* Grade;
    int NewFans;
};
constexpr Verdict Rout{"s", 60};
constexpr Verdict Win{"a", 40};
constexpr Verdict Draw{"b", 15};
constexpr Verdict Loss{"c", 5};
// The smallest lead that makes a win a rout: 3–0 is one, 3–1 is not.
constexpr int RoutMargin = 3;

/// What the membership adds to each of a match's rewards, as a share of it.
struct Boosts {
    // Shares are fractions of one: 0.1 adds a tenth.
    double Owner = 0;
    double Cards = 0;
    double Pay = 0;
    double Tickets = 0;
    double Fans = 0;

    static Boosts Of(const Call& call) {
        const auto boost = [&](std::string_view benefit) { return Vip::BoostOf(call.Host, call.Me(), benefit); };
        return {boost("BOOST_DIRECTOR"), boost("BOOST_PLAYER"), boost("BOOST_BP"), boost("BOOST_OFFICE"),
                boost("BOOST_FAN")};
    }
};

/// The boost's share of an amount, rounded down. A boost counts to a hundredth of a percent, so that grades whose
/// shares add up to a round one give exactly that.
std::int64_t ShareOf(std::int64_t amount, double boost) {
    // Rounding the boost to whole ten-thousandths removes floating-point noise: 0.1 + 0.2 becomes
    // exactly 3,000, so 100 gives 30. The division then drops the remainder: 155 at 0.05 is 155 *
    // 500 / 10,000 = 7.
    constexpr std::int64_t Whole = 10'000;
    return amount * std::llround(boost * static_cast<double>(Whole)) / Whole;
}

/// Absent at the top level.
std::optional<std::int64_t> ExperienceToLeave(std::int64_t level) {
    // The top level is the one with no row after it. Any other level needs a row of its own, or
    // the lookup throws.
    const auto& levels = Tables::Rows().Staticaccountexpforclient;
    if (!levels.contains(std::to_string(level + 1)))
        return std::nullopt;
    return levels.at(std::to_string(level))->Requiredexp;
}

Ref<Server::MatchAccountExperience> TrainOwner(Call& call, const Outcome& outcome, const Boosts& boosts) {
    Server::MatchAccountDetails gain;
    if (!outcome.IsAbandoned) {
        gain = {.Match = MatchExperience, .Win = outcome.IsWin() ? WinExperience : 0};
        gain.Vip = ShareOf(gain.Match + gain.Win, boosts.Owner);
    }
    const std::int64_t total = gain.Match + gain.Win + gain.Vip;

    Server::LevelInfo& info = *call.Me().Edit<Profile>().Record.Levelinfo;
    // Taken before the loop, so it keeps the level from before the match even when several are
    // gained.
    info.Prevlevel = info.Level;
    info.Exp += total;
    // Requiredexp is refreshed before each test, so it fits the final level when the loop ends.
    // Where a level asks 100, 90 + 60 leaves 50 towards the next. At the top level it is absent,
    // the loop stops and experience just adds up.
    while ((info.Requiredexp = ExperienceToLeave(info.Level)) && info.Exp >= *info.Requiredexp) {
        info.Exp -= *info.Requiredexp;
        ++info.Level;
        info.UppedAt = call.Host.Now();
        // One card for each level gained, sent to the inbox and listed in the reward.
        Items::SendToInbox(call.Host, call.Me(), LevelUpItemCode, 1, Game::AcquisitionPathFilter::Reward,
                           Items::Source::LevelUp);
        outcome.Reward.Levelupitems.push_back(RefOf(Server::StandardRewardItem{LevelUpItemCode, 1}));
    }
    return RefOf(Server::MatchAccountExperience{total, RefOf(gain), RefOf(info)});
}

// Unlike the owner's, a card's experience is a running total that a level-up does not reduce. A
// call raises the card by one level at most, and by none when the table has no next row.
Server::MatchRewardPlayer TrainCard(Server::Player& card, std::int64_t experience) {
    const auto& levels = Tables::Rows().StaticplayerexpAdaptationexp;
    Server::MatchRewardPlayer gain{.Addend = experience, .Prevexp = card.Exp};
    card.Exp += experience;
    const auto next = levels.ValueOr(std::to_string(card.Level + 1));
    if (next && card.Exp >= next->Accumulatedexp) {
        // Adds only the difference between the two levels' rows, so whatever else the card's boost
        // contains is kept: rows of 2 and 5 add 3.
        card.Ovrboost += next->Ovrboost - levels.at(std::to_string(card.Level))->Ovrboost;
        ++card.Level;
        gain.Levelup = true;
    }
    return gain;
}

void TrainCards(Call& call, const Outcome& outcome, const Boosts& boosts) {
    for (const auto& player : outcome.Facts.Players) {
        auto experience = static_cast<std::int64_t>(player->Rating * CardExperiencePerRatingPoint);
        experience += ShareOf(experience, boosts.Cards);
        // A player that is not among the caller's cards, or that earned nothing, is passed over
        // and gets no entry in the reward.
        if (experience > 0 && Cards::Find(call.Me(), player->Id))
            outcome.Reward.Players[player->Id] = RefOf(TrainCard(Cards::Edit(call.Me(), player->Id), experience));
    }
    Cards::SendPlayers(call, call.Me());
}

/// The play's pay, its boost apart, and the tickets, whose boost is part of their income and given beside it.
Ref<Server::MatchAccount_Money> PayOwner(Account& account, const Outcome& outcome, const Boosts& boosts) {
    const auto money = MakeRef<Server::MatchAccount_Money>();
    if (outcome.IsAbandoned)
        return money;

    std::int64_t play = 0;
    // Adds each amount to the running total while building its line, so the total is complete only
    // once all the details are built.
    const auto earn = [&](std::int64_t amount) {
        play += amount;
        return RefOf(Server::MatchAccountMoneyDetailsFact{amount});
    };
    std::int64_t intercepts = 0;
    std::int64_t saves = 0;
    for (const auto& player : outcome.Facts.Players) {
        intercepts += player->Intercepts;
        saves += player->Saves;
    }
    // Counts the fans from before this match, since WinFans runs later.
    const std::int64_t tickets = account.Read<Profile>().Record.Fan->Number * TicketPrice;
    // With 1,000 fans and a boost of 0.1, tickets are 100,000 and the bonus 10,000: the income
    // reads 110,000, with 10,000 shown beside it.
    const std::int64_t ticketBonus = ShareOf(tickets, boosts.Tickets);
    money->TicketIncome = tickets + ticketBonus;
    money->Details = RefOf(Server::MatchAccountMoneyDetails{
        .Possession = earn(outcome.Facts.Possession * PayPerPossessionPoint),
        .PassAcc = earn(outcome.Facts.Passes.back() * PayPerPass),
        .Intercept = earn(intercepts * PayPerFeat),
        .GkGoodDefence = earn(saves * PayPerFeat),
        .Corner = earn(outcome.Facts.Corner * PayPerFeat),
        .Goal = earn(outcome.Result.Mygoals * PayPerGoal),
        .CleanSheet = earn(outcome.Result.Opponentgoals == 0 ? CleanSheetPay : 0),
        .TicketSellingReward =
            RefOf(Server::MatchAccountMoneyDetailsTicketFact{.Value = money->TicketIncome, .Vip = ticketBonus}),
    });
    // Taken on the play's pay alone, as the tickets already include their own boost.
    money->Vip = ShareOf(play, boosts.Pay);
    money->Addend = BigInteger(play) + money->TicketIncome + money->Vip;
    AddBp(account, money->Addend);
    return money;
}

Verdict VerdictOn(const Outcome& outcome) {
    if (outcome.IsWin())
        return outcome.Result.Mygoals - outcome.Result.Opponentgoals >= RoutMargin ? Rout : Win;
    return outcome.IsDraw() ? Draw : Loss;
}

void WinFans(Call& call, const Outcome& outcome, const Boosts& boosts) {
    const Verdict verdict = VerdictOn(outcome);
    Server::RawAccount_Fan& fans = *call.Me().Edit<Profile>().Record.Fan;
    fans.Lastnumber = fans.Number;
    // Every verdict brings some fans, so the number grows even after a loss. A rout with a boost
    // of 0.1 adds 60 + 6.
    fans.Number += verdict.NewFans + ShareOf(verdict.NewFans, boosts.Fans);
    fans.Maxnumber = std::max(fans.Maxnumber, fans.Number);
    fans.Lastupdatedat = call.Host.Now();
    outcome.Reward.Showfanreward = true;
    outcome.Reward.Matchgrade = verdict.Grade;
}

const Feature feature([](Routes& routes) {
    // Gives a new account its first requirement, which is otherwise only set when a match is paid.
    routes.OnNewAccount(Stage::Rest, [](Backend&, Account& account) {
        Server::LevelInfo& info = *account.Edit<Profile>().Record.Levelinfo;
        info.Requiredexp = ExperienceToLeave(info.Level);
    });
});

} // namespace

void Pay(Call& call, const Outcome& outcome) {
    const Boosts boosts = Boosts::Of(call);
    outcome.Reward.Account =
        RefOf(Server::MatchAccount{TrainOwner(call, outcome, boosts), PayOwner(call.Me(), outcome, boosts)});
    // The client shows the boosts only beside a grade.
    outcome.Reward.Vip = Vip::GradeOf(call.Host, call.Me());

    Server::Account& owner = call.Me().Edit<Profile>().Record;
    // An abandoned match counts here as well as among the forfeits, so the total includes them.
    ++owner.TotalMatchCount;
    if (outcome.IsAbandoned) {
        ++owner.TotalForfeitureMatchCount;
        return;
    }
    WinFans(call, outcome, boosts);
    // A match that the opponent gave up was cut short: its cards learn nothing from it.
    if (!outcome.IsGivenUp)
        TrainCards(call, outcome, boosts);
}

} // namespace VEXO::Sandbox::MatchRewards
