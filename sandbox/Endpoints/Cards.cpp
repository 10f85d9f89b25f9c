#include "sandbox/Endpoints/Cards.h"

#include "Server/ErrorCodes.h"
#include "Server/TransferMarketRecords.h"
#include "Server/TransferPriceRecords.h"
#include "sandbox/Endpoints/Coaches.h"
#include "sandbox/Endpoints/Matches.h"
#include "sandbox/Endpoints/Profile.h"
#include "sandbox/Static/Tables.h"
#include "sandbox/World/World.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace VEXO::Sandbox::Cards {

namespace {

using Server::ResourceEnums;

struct OwnedCards {
    static constexpr auto PartName = "cards";
    std::vector<Ref<Server::Player>> Players;
    static const Schema& Keys();
};
VEXO_RECORD(OwnedCards, Key("players", &OwnedCards::Players))

constexpr int BestCondition = 5;

constexpr World::Id LoanClassId = 260;
constexpr std::int64_t LoanMatches = 10;
constexpr auto LoanLength = 168_h;

/// Some of the cards that a new account finds beside its squads.
struct SpareCards {
    int Count;
    int LowestRating;
    int HighestRating;
    int HighestGrade;
    const char* State;
};

constexpr std::array Spares = {
    SpareCards{12, 72, 82, 5, Registered},
    SpareCards{4, 86, 96, 8, Registered},
    SpareCards{10, 55, 72, 3, Reserve},
    SpareCards{4, 80, 100, 6, Reserve},
};

Ref<Server::Player> FindIn(const std::vector<Ref<Server::Player>>& cards, const std::string& cardId) {
    const auto card = std::ranges::find(cards, cardId, &Server::Player::Id);
    return card == cards.end() ? nullptr : *card;
}

/// Locked, or waiting for its unlock time.
bool IsLocked(const Server::Player& card, DateTime now) {
    const auto& lock = card.Lockinfo;
    return lock && lock->LockedAt && *lock->LockedAt <= now && (!lock->UnlockAt || *lock->UnlockAt > now);
}

/// Where a card may stand for one use. A listed card, or one of any other state, may be put to none.
struct Permit {
    bool Registered;
    bool InSquad;
    bool Reserve;
    bool Locked;
    bool Lent;
    /// In the line-up of the owner's match under way, from the registration to the claim of its result.
    bool InPlay;
};

/// One row for each `Use`, in its order. A lock keeps a card in the club, a loan is only played, trained, moved and
/// released, a squad keeps its members until they are replaced, a match keeps its line-up in the registry, and a coach
/// trains a registered card only.
constexpr std::array<Permit, 8> Permits = {{
    /* Release */ {
        .Registered = true, .InSquad = false, .Reserve = true, .Locked = false, .Lent = true, .InPlay = false},
    /* Spend */
    {.Registered = false, .InSquad = false, .Reserve = true, .Locked = false, .Lent = false, .InPlay = false},
    /* Sell */
    {.Registered = false, .InSquad = false, .Reserve = true, .Locked = false, .Lent = false, .InPlay = false},
    /* Upgrade */ {.Registered = true, .InSquad = true, .Reserve = true, .Locked = true, .Lent = false, .InPlay = true},
    /* Register */
    {.Registered = true, .InSquad = true, .Reserve = true, .Locked = true, .Lent = true, .InPlay = false},
    /* Lock */ {.Registered = true, .InSquad = true, .Reserve = true, .Locked = true, .Lent = false, .InPlay = true},
    /* Train */ {.Registered = true, .InSquad = true, .Reserve = true, .Locked = true, .Lent = true, .InPlay = true},
    /* Coach */ {.Registered = true, .InSquad = true, .Reserve = false, .Locked = true, .Lent = true, .InPlay = true},
}};

bool AllowsAt(const Server::Player& card, Use use, DateTime now, bool isInPlay) {
    const Permit& permit = Permits.at(static_cast<std::size_t>(use));
    const bool place = !card.Squads.empty()       ? permit.InSquad
                       : card.State == Registered ? permit.Registered
                       : card.State == Reserve    ? permit.Reserve
                                                  : false;
    return place && (permit.InPlay || !isInPlay) && card.State != Listed && (permit.Lent || !card.IsTimeLimited) &&
           (permit.Locked || !IsLocked(card, now)) &&
           (use != Use::Sell || !card.Bound.value_or(false) || BoundCardsMay("enable_trade"));
}
static_assert(Permits.size() == static_cast<std::size_t>(Use::Coach) + 1);

/// The first of each batch is a goalkeeper, so that one can always stand in for another.
void GiveSpareCards(Backend& host, Account& account) {
    for (const SpareCards& spares : Spares) {
        auto keepers = World::CardsRated(spares.LowestRating, spares.HighestRating);
        auto others = keepers;
        std::erase_if(keepers, [](const World::Card* card) { return card->Position != 0; });
        std::erase_if(others, [](const World::Card* card) { return card->Position == 0; });
        for (int given = 0; given < spares.Count; ++given) {
            const World::Card* card = host.Dice().Pick(given == 0 ? keepers : others);
            const int grade = host.Dice().Range(1, spares.HighestGrade + 1);
            Grant(host, account, {.Spid = card->Spid, .Grade = grade, .Level = 1 + given % 3, .State = spares.State});
        }
    }
}

void Move(Call& call, const char* state) {
    const Server::Player& card = Edit(call.Me(), call.Param("card"));
    if (!Allows(call, card, Use::Register))
        throw Refusal::BadRequest("The card cannot be moved.");
    if (card.State == state)
        throw Refusal::BadRequest("The card is there already.");
    if (!card.Squads.empty())
        throw Refusal::BadRequest("The card is in a squad.");
    if (state != std::string_view(Registered))
        Coaches::WithdrawFrom(call, call.Me(), card.Id);
    SetState(call.Me(), card.Id, state);
    SendPlayer(call, card);
}

/// What letting the card go pays, as the release list promises it: the player's salary times the served reward for a
/// point of salary; nothing for a card of grade 0 or on loan.
std::int64_t ReleaseRewardOf(const Server::Player& card) {
    const auto& constants = Tables::Rows().Staticconstants;
    const auto* perSalary = constants.TryGet("PLAYERLIST_RELEASE_REWARD");
    const World::Card* player = World::FindCard(card.Spid);
    if (!perSalary || !player || card.Grade < 1 || card.IsTimeLimited)
        return 0;
    return player->Salary * *perSalary;
}

void Release(Call& call) {
    std::int64_t reward = 0;
    for (const std::string& cardId : call.Body<Server::ReleasePlayersRequest>().PlayersIds) {
        const Server::Player& card = Edit(call.Me(), cardId);
        if (!Allows(call, card, Use::Release))
            throw Refusal::BadRequest("A card that is locked, listed, in a squad or in play cannot be released.");
        reward += ReleaseRewardOf(card);
        Coaches::WithdrawFrom(call, call.Me(), cardId);
        Remove(call.Me(), cardId);
        call.SendRemoval(ResourceEnums::Players, cardId);
    }
    if (reward > 0) {
        AddBp(call.Me(), BigInteger(reward));
        SendProfile(call, call.Me());
    }
}

void CompleteTraining(Call& call) {
    const auto request = call.Body<Server::CompletePlayerIntensiveTrainingRequest>();
    Server::Player& card = Edit(call.Me(), request.PlayerId);
    if (!Allows(card, Use::Train, call.Host.Now()))
        throw Refusal::BadRequest("The card cannot be trained.");
    const auto stat =
        card.IntensiveTraining ? card.IntensiveTraining->Stat.ValueOr(request.Stat.value_or("")) : nullptr;
    if (!stat || stat->StartDateList.empty())
        throw Refusal::BadRequest("The stat is not being trained.");
    const auto seconds = Tables::Rows().StaticclubhouseInfo->IntensiveTrainingTime->Value;
    if (call.Host.Now() < stat->StartDateList.front().AddSeconds(static_cast<double>(seconds)))
        throw Refusal::BadRequest("The training is not over yet.");

    stat->StartDateList.erase(stat->StartDateList.begin());
    stat->Count = std::ssize(stat->StartDateList);
    ++stat->CompletedCount;
    ++stat->Boost;
    SendPlayer(call, card);
}

/// Clears the card's training and pays back the served share of what its points cost, rounded up, in the training
/// coins that the served table prices a point in. A table without a price or a share pays back nothing.
void ResetTraining(Call& call) {
    Server::Player& card = Edit(call.Me(), call.Body<Server::ResetPlayerIntensiveTrainingRequest>().Playerid);
    if (!Allows(card, Use::Train, call.Host.Now()))
        throw Refusal::BadRequest("The card cannot be trained.");
    std::int64_t points = 0;
    if (card.IntensiveTraining)
        for (const auto& [attribute, stat] : card.IntensiveTraining->Stat)
            points += stat ? stat->Boost : 0;
    card.IntensiveTraining = MakeRef<Server::IntensiveTraining>();
    SendPlayer(call, card);

    const auto& info = Tables::Rows().StaticclubhouseInfo;
    const std::int64_t price = info && info->IntensiveTrainingPrice ? info->IntensiveTrainingPrice->Value : 0;
    const double share = info && info->IntensiveTrainingRefunds ? info->IntensiveTrainingRefunds->Value : 0;
    // The share is counted in millionths, so that a rate with no exact binary form (7 %) pays what it says, rounded up.
    const std::int64_t millionths = std::llround(share * 1'000'000);
    const std::int64_t refund = (points * price * millionths + 999'999) / 1'000'000;
    if (refund > 0) {
        call.Me().Edit<Profile>().Record.Currency->TrainingCoin += refund;
        SendProfile(call, call.Me());
    }
}

/// A loan counts down one match for each that it was in the line-up for, on the pitch or on the bench, whatever the
/// result.
void CountLoanMatches(Call& call, const Matches::Outcome& outcome) {
    for (const auto& player : outcome.Facts.Players) {
        const auto card = FindIn(call.Me().Edit<OwnedCards>().Players, player->Id);
        if (!card || !card->IsTimeLimited || !card->TimeLimitedInfo || !card->TimeLimitedInfo->MatchCount)
            continue;
        auto& left = *card->TimeLimitedInfo->MatchCount;
        left = std::max<std::int64_t>(left - 1, 0);
        SendPlayer(call, *card);
    }
}

const Matches::Listener loans({.OnFinished = CountLoanMatches});

const Feature feature([](Routes& routes) {
    routes.OnNewAccount(Stage::Cards, GiveSpareCards);
    routes.OnGetAccount(Stage::Cards, [](Call& call) { SendPlayers(call, call.Me()); });
    routes.Put("/players/registry/{card}", [](Call& call) { Move(call, Registered); });
    routes.Delete("/players/registry/{card}", [](Call& call) { Move(call, Reserve); });
    routes.Post("/players/delete", Release);
    // Every login opens the club house, in which the sandbox keeps nothing but the cards' training.
    routes.Post("/clubhouse", [](Call&) {});
    routes.Post("/clubhouse/intensivetraining/complete", CompleteTraining);
    routes.Post("/clubhouse/intensivetraining/reset", ResetTraining);
});

} // namespace

Ref<Server::Player> Grant(Backend& host, Account& account, const NewCard& card) {
    const auto& levels = Tables::Rows().StaticplayerexpAdaptationexp;
    const auto& rewards = Tables::Rows().Staticplayercraftreward;
    const auto level = levels.at(std::to_string(card.Level));
    const auto reward = rewards.at(std::to_string(card.Grade));
    const auto condition = [&] { return card.Condition.value_or(host.Dice().Range(1, BestCondition + 1)); };

    const auto player = RefOf(Server::Player{
        .Id = host.NewId(),
        .Aid = account.Id(),
        .State = card.State,
        .Spid = card.Spid,
        .Grade = card.Grade,
        .SkillMoves = reward->SkillmovesLv,
        .Level = card.Level,
        .Exp = level->Accumulatedexp,
        .Ovrboost = reward->Ovr + level->Ovrboost,
        .Conditions = {{"club", condition()}, {"group_ranked", condition()}},
        .BasePrice = std::to_string(World::PriceOf(World::GetCard(card.Spid), std::max(card.Grade, 1))),
    });
    return account.Edit<OwnedCards>().Players.emplace_back(player);
}

bool Allows(const Server::Player& card, Use use, DateTime now) {
    return AllowsAt(card, use, now, /*isInPlay=*/false);
}

bool Allows(Call& call, const Server::Player& card, Use use) {
    return AllowsAt(card, use, call.Host.Now(), Matches::IsInLineUp(call.Host, call.Me(), card.Id));
}

bool BoundCardsMay(std::string_view use) {
    const auto& info = Tables::Rows().StaticboundPlayerInfo;
    return info && info->Setting.ValueOr(std::string(use), false);
}

bool IsLoan(std::int64_t spid) {
    return spid / World::SpidsPerClass == LoanClassId;
}

bool HasLoanEnded(const Server::Player& card, DateTime now) {
    if (!card.IsTimeLimited || !card.TimeLimitedInfo)
        return false;
    const auto& limits = *card.TimeLimitedInfo;
    return (limits.MatchCount && *limits.MatchCount <= 0) || (limits.EndDate && *limits.EndDate <= now);
}

void MakeLoan(Backend& host, Server::Player& card) {
    card.IsTimeLimited = true;
    card.TimeLimitedInfo =
        RefOf(Server::TimeLimitedInfo{.EndDate = host.Now() + LoanLength, .MatchCount = LoanMatches});
}

Ref<Server::Player> ExtendLoan(Backend& host, Account& account, std::int64_t spid,
                               Server::OverlappedTimeLimitedInfoElement& before) {
    for (const auto& card : account.Edit<OwnedCards>().Players) {
        if (card->Spid != spid || !card->IsTimeLimited || !card->TimeLimitedInfo)
            continue;
        auto& limits = *card->TimeLimitedInfo;
        before = {.OverlappedCount = 1, .MatchCount = limits.MatchCount, .EndDate = limits.EndDate};
        if (limits.MatchCount)
            *limits.MatchCount += LoanMatches;
        if (limits.EndDate)
            *limits.EndDate = std::max(*limits.EndDate, host.Now()) + LoanLength;
        return card;
    }
    return nullptr;
}

void Remove(Account& account, const std::string& cardId) {
    auto& cards = account.Edit<OwnedCards>().Players;
    std::erase(cards, FindIn(cards, cardId));
}

const std::vector<Ref<Server::Player>>& All(const Account& account) {
    return account.Read<OwnedCards>().Players;
}

Ref<const Server::Player> Find(const Account& account, const std::string& cardId) {
    return FindIn(All(account), cardId);
}

Server::Player& Edit(Account& account, const std::string& cardId) {
    const auto card = FindIn(account.Edit<OwnedCards>().Players, cardId);
    if (!card)
        throw Refusal::BadRequest("The account has no such card.");
    return *card;
}

void SetState(Account& account, const std::string& cardId, const char* state) {
    Edit(account, cardId).State = state;
    const std::string wanted = state;
    const auto limit = wanted == Registered ? "registered_max_players" : "group_res_max_players";
    if (std::ranges::count(All(account), wanted, &Server::Player::State) >
        Tables::Rows().Staticteammanagement.at(limit)->Value)
        throw Refusal(Server::ErrorCodeGameServer::OVER_PLAYER_COUNT_LIMIT);
}

void SendPlayers(ResourceList& list, const Account& account) {
    list.Send(ResourceEnums::Players, account.Encoded<OwnedCards>().Get("players"),
              account.SavedTextOf<OwnedCards>("players"));
}

void SendPlayer(ResourceList& list, const Server::Player& card) {
    list.SendItem(ResourceEnums::Players, card);
}

} // namespace VEXO::Sandbox::Cards
