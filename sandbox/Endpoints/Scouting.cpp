#include "sandbox/Endpoints/Scouting.h"

#include "Server/ErrorCodes.h"
#include "Server/RecycleRecords.h"
#include "sandbox/Endpoints/Cards.h"
#include "sandbox/Endpoints/Profile.h"
#include "sandbox/Endpoints/Vip.h"
#include "sandbox/Server/Routes.h"
#include "sandbox/Static/Tables.h"
#include "sandbox/World/World.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

// Scouters take an account's surplus reserve cards and offer a choice of rewards worth about as much as the cards.
namespace VEXO::Sandbox {
namespace {

using Server::ErrorCodeGameServer;
using Server::ResourceEnums;

/// How often and when the account has used one scouter.
struct ScouterUse {
    std::string ScouterId;
    DateTime UsedAt;
    /// The day of `DailyUsedCount`.
    DateTime Day;
    std::int64_t DailyUsedCount = 0;
    std::int64_t TotalUsedCount = 0;
    static const Schema& Keys();
};
VEXO_RECORD(ScouterUse, Key("scouter_id", &ScouterUse::ScouterId), Key("used_at", &ScouterUse::UsedAt),
            Key("day", &ScouterUse::Day), Key("daily_used_count", &ScouterUse::DailyUsedCount),
            Key("total_used_count", &ScouterUse::TotalUsedCount))

/// A paid claim, kept so that the same claim asked again, its answer lost on the way, is answered as it was and pays
/// nothing twice.
struct ScouterClaim {
    std::string ResultId;
    std::int32_t Slot = 0;
    std::optional<std::string> CardId;
    static const Schema& Keys();
};
VEXO_RECORD(ScouterClaim, Key("result_id", &ScouterClaim::ResultId), Key("slot", &ScouterClaim::Slot),
            Key("card_id", &ScouterClaim::CardId))

/// How many paid claims are kept for their repeats: a client asks again only for the set on its screen.
constexpr std::size_t KeptClaims = 8;

struct Scouting {
    static constexpr auto PartName = "scouting";
    std::vector<Ref<ScouterUse>> Uses;
    /// The rewards of each use, until one of its set is claimed: a use whose answer was lost is still owed when the
    /// player trades again.
    std::vector<Ref<Server::RecycleRewards>> Waiting;
    /// The one set that accounts saved before kept; the next change moves it to `Waiting`.
    Ref<Server::RecycleRewards> Pending;
    std::vector<Ref<ScouterClaim>> Claimed;
    static const Schema& Keys();
};
VEXO_RECORD(Scouting, Key("uses", &Scouting::Uses), Key("waiting", &Scouting::Waiting),
            Key("pending", &Scouting::Pending), Key("claimed", &Scouting::Claimed))

Scouting& EditScouting(Account& account) {
    auto& scouting = account.Edit<Scouting>();
    if (scouting.Pending)
        scouting.Waiting.push_back(std::exchange(scouting.Pending, nullptr));
    return scouting;
}

Ref<Server::ScouterConditionPart> Part(const char* type, std::vector<std::int64_t> value,
                                       std::optional<std::int64_t> players = std::nullopt) {
    return RefOf(Server::ScouterConditionPart{.Type = type, .Value = std::move(value), .PlayerNum = players});
}

Ref<Server::ScouterLimit> Limit(const char* type, std::int64_t value) {
    return RefOf(Server::ScouterLimit{.Type = type, .Value = value});
}

Ref<Server::ScouterCondition> Condition(std::vector<Ref<Server::ScouterConditionPart>> parts,
                                        std::optional<DateTime> start = std::nullopt) {
    return RefOf(Server::ScouterCondition{.ConditionParts = std::move(parts), .StartDate = start});
}

/// The scouters of the week, dated from its Monday so that they stay put while the server runs.
std::vector<Server::Scouter> Catalogue(DateTime now) {
    const DateTime week = now.Date().AddDays(-static_cast<double>(now.Date().DayOfWeek()));
    std::vector<Server::Scouter> scouters;
    scouters.push_back({.Name = "Youth scout",
                        .Desc = "Takes three to ten reserve players and finds a new face: more players, more offers.",
                        .ScouterId = "youth",
                        .Image = "scouter_1.png",
                        .UseSlotId = 1,
                        .Conditions = {{"current", Condition({Part("grade", {1}, 3)})}},
                        .ConditionVersion = 1,
                        .Limits = {Limit("daily_count", 5), Limit("cooltime", 30)},
                        .MaximumLimit = "20000000000"});
    scouters.push_back({.Name = "League scout",
                        .Desc = "Wants experienced players worth a fortune together.",
                        .ScouterId = "league",
                        .Image = "scouter_2.png",
                        .UseSlotId = 2,
                        .Conditions = {{"current", Condition({Part("grade", {2}, 2), Part("total_value", {3000000})})},
                                       {"next", Condition({Part("grade", {3}, 2)}, week.AddDays(14))}},
                        .ConditionVersion = 4,
                        .Limits = {Limit("total_count", 20), Limit("cooltime", 60)},
                        .StartDate = week,
                        .EndDate = now.Date().AddDays(2),
                        .MaximumLimit = "50000000000"});
    scouters.push_back({.Name = "Star scout",
                        .Desc = "For members only: trades top players for top players.",
                        .ScouterId = "star",
                        .Image = "scouter_3.png",
                        .UseSlotId = 3,
                        .Conditions = {{"current", Condition({Part("min_player_value", {1000000}, 3)})}},
                        .ConditionVersion = 2,
                        .Limits = {Limit("cooltime", 120)},
                        .VipOnly = true,
                        .MaximumLimit = "90000000000"});
    scouters.push_back({.Name = "Winter scout",
                        .Desc = "Arrives with the winter window.",
                        .ScouterId = "winter",
                        .Image = "scouter_4.png",
                        .UseSlotId = 4,
                        .StartDate = week.AddDays(10),
                        .EndDate = week.AddDays(40),
                        .MaximumLimit = "20000000000"});
    return scouters;
}

Ref<ScouterUse> UseOf(const Account& account, const std::string& scouterId) {
    const auto& uses = account.Read<Scouting>().Uses;
    const auto found = std::ranges::find(uses, scouterId, &ScouterUse::ScouterId);
    return found == uses.end() ? nullptr : *found;
}

/// The trades a day that a member's grades add to each scouter that counts them, while the trade's VIP effect holds.
std::int64_t DailyTradesAddedFor(const Backend& host, const Account& account) {
    if (!Tables::Rows().StaticrecycleConfig->VipResultBonusReward)
        return 0;
    return std::llround(Vip::BoostOf(host, account, "BOOST_TRADE"));
}

/// The scouters as the account sees them, with its own counts and the daily limits that its membership raises.
std::vector<Server::Scouter> ScoutersOf(const Backend& host, const Account& account) {
    const DateTime now = host.Now();
    auto scouters = Catalogue(now);
    const std::int64_t addedTrades = DailyTradesAddedFor(host, account);
    for (auto& scouter : scouters) {
        for (auto& limit : scouter.Limits) {
            if (limit->Type == "daily_count")
                limit->Value += addedTrades;
        }
        if (const auto use = UseOf(account, scouter.ScouterId)) {
            scouter.UsedAt = use->UsedAt;
            scouter.TotalUsedCount = use->TotalUsedCount;
            scouter.DailyUsedCount = use->Day == now.Date() ? use->DailyUsedCount : 0;
        }
    }
    return scouters;
}

const Server::ScouterLimit* LimitOf(const Server::Scouter& scouter, std::string_view type) {
    const auto found = std::ranges::find(scouter.Limits, type, &Server::ScouterLimit::Type);
    return found == scouter.Limits.end() ? nullptr : found->Get();
}

/// Whether the scouter takes a trade now. A members' scouter is held back by its window and its rest alone: what it
/// counts binds only the scouters open to everyone.
bool IsOpen(const Server::Scouter& scouter, DateTime now) {
    if ((scouter.StartDate && now < *scouter.StartDate) || (scouter.EndDate && now >= *scouter.EndDate))
        return false;
    if (const auto* cool = LimitOf(scouter, "cooltime"); cool && now < scouter.UsedAt.AddMinutes(cool->Value))
        return false;
    if (scouter.VipOnly.value_or(false))
        return true;
    if (const auto* daily = LimitOf(scouter, "daily_count"); daily && scouter.DailyUsedCount >= daily->Value)
        return false;
    const auto* total = LimitOf(scouter, "total_count");
    return !total || scouter.TotalUsedCount < total->Value;
}

void SendScouters(Call& call) {
    call.Send(ResourceEnums::Scouters, ScoutersOf(call.Host, call.Me()));
}

/// The scouters, and the rewards of the last use still to be claimed: a client that lost the use's answer is offered
/// them when it looks at the scouters again.
void SendScoutersAndRewardsOwed(Call& call) {
    SendScouters(call);
    const auto& scouting = call.Me().Read<Scouting>();
    const Ref<Server::RecycleRewards> owed = scouting.Waiting.empty() ? scouting.Pending : scouting.Waiting.back();
    if (owed)
        call.Send(ResourceEnums::RecycleRewards, *owed);
}

/// The world's card of a class that rewards may give whose price at this grade comes nearest below `value`.
const World::Card* RewardCard(Backend& host, std::int64_t value, int grade) {
    const auto& allowed = Tables::Rows().StaticrecycleConfig->AllowResultClassList;
    const World::Card* best = nullptr;
    std::int64_t bestPrice = 0;
    for (int tries = 0; tries < 400; ++tries) {
        const auto& card = World::Cards().at(host.Dice().Range(0, static_cast<int>(World::Cards().size())));
        if (std::ranges::find(allowed, card.ClassId()) == allowed.end())
            continue;
        const auto price = World::PriceOf(card, grade);
        if (price <= value && price > bestPrice) {
            best = &card;
            bestPrice = price;
        }
    }
    return best;
}

Ref<Server::RecycleReward> MakeReward(Backend& host, std::int64_t value, std::int64_t slot) {
    const auto& config = *Tables::Rows().StaticrecycleConfig;
    auto reward = MakeRef<Server::RecycleReward>(Server::RecycleReward{.Type = 1, .Slot = slot});
    const int type = host.Dice().Range(1, 4);
    const int grade = host.Dice().Range(1, 4);
    const World::Card* card = type == 1 ? nullptr : RewardCard(host, value, grade);
    if (!card) {
        reward->Value = reward->Bp = std::to_string(value);
        return reward;
    }
    const auto price = World::PriceOf(*card, grade);
    reward->Type = type;
    reward->Spid = card->Spid;
    reward->Grade = grade;
    reward->Value = std::to_string(type == 3 ? price : value);
    if (type == 2)
        reward->Bp = std::to_string(std::max(value - price, config.TradeResultValueMin));
    if (type == 2)
        reward->Value = std::to_string(price + std::stoll(reward->Bp));
    return reward;
}

void Use(Call& call) {
    Account& me = call.Me();
    const DateTime now = call.Host.Now();
    const auto scouters = ScoutersOf(call.Host, me);
    const auto scouter = std::ranges::find(scouters, call.Param("scouter"), &Server::Scouter::ScouterId);
    if (scouter == scouters.end())
        throw Refusal(ErrorCodeGameServer::SCOUTER_NOT_FOUND);
    const bool isMember = Vip::GradeOf(call.Host, me) > 0;
    if (!IsOpen(*scouter, now) || (scouter->VipOnly.value_or(false) && !isMember))
        throw Refusal(ErrorCodeGameServer::SCOUTER_NOT_AVAILABLE);

    const auto& config = *Tables::Rows().StaticrecycleConfig;
    const auto request = call.Body<Server::TradeUseScouterRequest>();
    const auto count = static_cast<std::int64_t>(request.MaterialPlayers.size());
    if (count < config.TradeInputPlayerNum || count > 10)
        throw Refusal(ErrorCodeGameServer::SCOUTER_INVALID_MATERIAL);

    const BigInteger maximum = BigInteger::Parse(scouter->MaximumLimit);
    BigInteger total(0);
    std::set<std::string> seen;
    for (const auto& material : request.MaterialPlayers) {
        const auto card = Cards::Find(me, material.PlayerId);
        // A scouter trades the card away, as the market would: a bound one only while bound cards may trade.
        if (!card || !seen.insert(card->Id).second || !Cards::Allows(*card, Cards::Use::Sell, now) || card->Grade < 1)
            throw Refusal(ErrorCodeGameServer::SCOUTER_INVALID_MATERIAL);
        const std::int64_t price = World::PriceOf(World::GetCard(card->Spid), static_cast<int>(card->Grade));
        if (BigInteger::TryParse(material.BasePrice) != BigInteger(price))
            throw Refusal(ErrorCodeGameServer::SCOUTER_PRICE_CHANGED);
        if (price < config.TradeInputPlayerValueMin || BigInteger(price) > maximum)
            throw Refusal(ErrorCodeGameServer::SCOUTER_INVALID_MATERIAL);
        total += BigInteger(price);
    }
    if (total > maximum)
        throw Refusal(ErrorCodeGameServer::SCOUTER_VALUE_MISMATCH);

    for (const auto& material : request.MaterialPlayers) {
        Cards::Remove(me, material.PlayerId);
        call.SendRemoval(ResourceEnums::Players, material.PlayerId);
    }

    auto& scouting = EditScouting(me);
    auto use = UseOf(me, scouter->ScouterId);
    if (!use)
        use = scouting.Uses.emplace_back(MakeRef<ScouterUse>(ScouterUse{.ScouterId = scouter->ScouterId}));
    use->DailyUsedCount = use->Day == now.Date() ? use->DailyUsedCount + 1 : 1;
    use->Day = now.Date();
    use->UsedAt = now;
    ++use->TotalUsedCount;

    const auto worth = static_cast<std::int64_t>(std::stod(total.ToString()));
    auto rewards = MakeRef<Server::RecycleRewards>(Server::RecycleRewards{.ResultId = call.Host.NewId()});
    // A VIP member is offered one more, as the scouter's screen counts it.
    const int offers = config.ResultTier(count);
    const int vipOffers = offers > 0 && isMember && config.VipResultBonusReward ? 1 : 0;
    for (int slot = 1; slot <= offers + vipOffers; ++slot) {
        const double rate = call.Host.Dice().Range(config.GlobalRuleExchangeRateMin, config.GlobalRuleExchangeRateMax);
        const auto value = std::clamp(static_cast<std::int64_t>(static_cast<double>(worth) * rate),
                                      config.TradeResultValueMin, config.TradeResultValueMax);
        rewards->Rewards.push_back(MakeReward(call.Host, value, slot));
        if (slot > offers)
            rewards->Rewards.back()->Vip = true;
    }
    scouting.Waiting.push_back(rewards);
    SendScouters(call);
    call.Send(ResourceEnums::RecycleRewards, *rewards);
}

void Claim(Call& call) {
    Account& me = call.Me();
    auto& scouting = EditScouting(me);
    const std::string resultId = call.Param("result");
    const auto slot = call.Body<Server::TradeReceiveRewardRequest>().Slot;
    const auto found = std::ranges::find(scouting.Waiting, resultId, &Server::RecycleRewards::ResultId);
    if (found == scouting.Waiting.end()) {
        // The same claim again is answered as it was: the first answer may never have reached the client.
        const auto paid = std::ranges::find(scouting.Claimed, resultId, &ScouterClaim::ResultId);
        if (paid == scouting.Claimed.end() || (*paid)->Slot != slot)
            throw Refusal(ErrorCodeGameServer::SCOUTER_DATA_CHANGED);
        SendProfile(call, me);
        if ((*paid)->CardId)
            if (const auto card = Cards::Find(me, *(*paid)->CardId))
                call.SendAt(ResourceEnums::Players, "$" + card->Id, *card);
        return;
    }
    const auto pending = *found;
    if (slot < 1 || slot > static_cast<int>(pending->Rewards.size()))
        throw Refusal::BadRequest("There is no such reward.");
    const auto& reward = *pending->Rewards.at(static_cast<std::size_t>(slot - 1));
    auto claim = MakeRef<ScouterClaim>(ScouterClaim{.ResultId = resultId, .Slot = slot});
    if (!reward.Bp.empty()) {
        AddBp(me, BigInteger::Parse(reward.Bp));
        SendProfile(call, me);
    }
    if (reward.Spid) {
        const auto card = Cards::Grant(
            call.Host, me,
            {.Spid = *reward.Spid, .Grade = static_cast<int>(reward.Grade.value_or(1)), .State = Cards::Reserve});
        call.SendAt(ResourceEnums::Players, "$" + card->Id, *card);
        claim->CardId = card->Id;
    }
    auto& edited = me.Edit<Scouting>();
    std::erase(edited.Waiting, pending);
    edited.Claimed.push_back(claim);
    if (edited.Claimed.size() > KeptClaims)
        edited.Claimed.erase(edited.Claimed.begin());
}

const Feature feature([](Routes& routes) {
    routes.Get("/recycle/scouter", SendScoutersAndRewardsOwed);
    routes.Post("/recycle/scouter/use/{scouter}", Use);
    routes.Post("/recycle/reward/{result}", Claim);
});

} // namespace

std::int64_t WaitingScoutRewards(const Account& account) {
    const auto& scouting = account.Read<Scouting>();
    return static_cast<std::int64_t>(scouting.Waiting.size()) + (scouting.Pending ? 1 : 0);
}

} // namespace VEXO::Sandbox
