#include "sandbox/Endpoints/Crafting.h"

#include "Server/CraftRecords.h"
#include "Server/ErrorCodes.h"
#include "sandbox/Endpoints/Cards.h"
#include "sandbox/Endpoints/Events.h"
#include "sandbox/Endpoints/Items.h"
#include "sandbox/Endpoints/Profile.h"
#include "sandbox/Server/Routes.h"
#include "sandbox/Static/Tables.h"
#include "sandbox/World/CraftPoints.h"
#include "sandbox/World/World.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace VEXO::Sandbox::Crafting {
namespace {

using Server::ErrorCodeGameServer;
using Server::ResourceEnums;

constexpr int MostMaterials = 5;
constexpr std::int64_t ProtectionGroup = 29;
constexpr std::int64_t ProtectionRate = 100;
/// A failure lowers a card one grade but never below +1, so protection of either kind is sold from +2 on.
constexpr std::int64_t LowestProtectedGrade = 2;
/// Of the successes at a grade from which a craft may jump two grades, the share that does.
constexpr double CriticalShare = 0.1;

/// The account's standing orders for its next crafts, and the failure that it may still retry.
struct CraftBook {
    static constexpr auto PartName = "crafting";
    int ForcedOutcome = 0;
    int ForcedError = 0;
    std::string ContextId;
    std::string ContextCard;
    std::int64_t ContextGrade = 0;
    /// The chance of the failed craft, which each retry tries again.
    double ContextChance = 0;
    std::int64_t RetryDraws = 0;
    static const Schema& Keys();
};
VEXO_RECORD(CraftBook, Key("forcedOutcome", &CraftBook::ForcedOutcome), Key("forcedError", &CraftBook::ForcedError),
            Key("contextId", &CraftBook::ContextId), Key("contextCard", &CraftBook::ContextCard),
            Key("contextGrade", &CraftBook::ContextGrade), Key("contextChance", &CraftBook::ContextChance),
            Key("retryDraws", &CraftBook::RetryDraws))

std::int64_t MaxGrade() {
    return Tables::Rows().Staticplayercraftstaticvalues->Playercraft->MaxGrade;
}

/// The rating by which a craft counts a card: its own at grade 0, raised by its grade, at level 1.
int CraftOverall(const Server::Player& card) {
    const auto& rewards = Tables::Rows().Staticplayercraftreward;
    const auto reward = rewards.TryGet(std::to_string(card.Grade));
    return World::GetCard(card.Spid).Overall + static_cast<int>(reward ? (*reward)->Ovr : 0);
}

std::int64_t SeasonWeight(const Server::Player& card) {
    return Tables::Rows().Staticplayercraftstaticvalues->TpcraftlvWeight.ValueOr(
        std::to_string(card.Spid / World::SpidsPerClass), 1);
}

double TargetPoints(const Server::Player& card) {
    return std::floor(World::CraftTarget.Points(CraftOverall(card), static_cast<int>(card.Grade)) *
                      static_cast<double>(SeasonWeight(card)));
}

double MaterialPoints(const Server::Player& card) {
    return World::CraftMaterial.Points(CraftOverall(card), static_cast<int>(card.Grade)) *
           static_cast<double>(SeasonWeight(card));
}

/// The protection's price: base price × percentage × rate / 10000, less an event's discount in percent, which is
/// reckoned in floating point and cut toward zero.
std::string ProtectionPrice(const std::string& basePrice, int percentage, std::int64_t discount) {
    const BigInteger price =
        BigInteger::Parse(basePrice) * BigInteger(percentage) * BigInteger(ProtectionRate) / BigInteger(10000);
    if (discount == 0)
        return price.ToString();
    const double value = price.ToDouble();
    return BigInteger::FromDouble(std::trunc(value - value * static_cast<double>(discount) / 100.0)).ToString();
}

/// Bound as the switches judge it: a card on loan is never counted bound.
bool IsBound(const Server::Player& card) {
    return card.Bound.value_or(false) && !card.IsTimeLimited;
}

Ref<Server::Player> PlayerAtGrade(Server::Player& card, std::int64_t grade) {
    const auto& reward = Tables::Rows().Staticplayercraftreward.at(std::to_string(grade));
    const auto& before = Tables::Rows().Staticplayercraftreward.at(std::to_string(card.Grade));
    card.Ovrboost += reward->Ovr - before->Ovr;
    card.SkillMoves = reward->SkillmovesLv;
    card.Grade = grade;
    card.BasePrice = std::to_string(World::PriceOf(World::GetCard(card.Spid), static_cast<int>(grade)));
    return RefOf(card);
}

void Craft(Call& call) {
    Account& me = call.Me();
    auto& book = me.Edit<CraftBook>();
    if (const int error = std::exchange(book.ForcedError, 0))
        throw Refusal(ErrorCodeGameServer(error));
    const auto request = call.Body<Server::CraftingRequest>();
    const DateTime now = call.Host.Now();

    Server::Player& target = Cards::Edit(me, request.Target.Id);
    if (target.Grade != request.Target.Grade || target.Grade < 1 || target.Grade >= MaxGrade() ||
        !Cards::Allows(target, Cards::Use::Upgrade, now))
        throw Refusal::BadRequest("The card cannot be upgraded.");
    const std::string basePrice =
        std::to_string(World::PriceOf(World::GetCard(target.Spid), static_cast<int>(target.Grade)));
    if (request.Target.BasePrice != basePrice)
        throw Refusal(ErrorCodeGameServer::CRAFT_BASEPRICE_MISMATCH);
    if (IsBound(target) && !Cards::BoundCardsMay("enable_craft_target"))
        throw Refusal::BadRequest("The card cannot be upgraded.");

    std::vector<const Server::Player*> materials;
    std::set<std::string> seen;
    bool hasCopy = false;
    bool hasBoundMaterial = false;
    for (const auto& material : request.MList) {
        const auto card = Cards::Find(me, material.Id);
        if (!card || card->Id == target.Id || !seen.insert(card->Id).second ||
            !Cards::Allows(*card, Cards::Use::Spend, now) || card->Grade < 1 || card->Grade != material.Grade ||
            (card->Spid == target.Spid && card->Grade > target.Grade) ||
            (IsBound(*card) && !Cards::BoundCardsMay("enable_craft_material")))
            throw Refusal::BadRequest("A material cannot be used.");
        hasCopy = hasCopy || card->Spid == target.Spid;
        hasBoundMaterial = hasBoundMaterial || IsBound(*card);
        materials.push_back(card.Get());
    }
    if (materials.empty() || std::ssize(materials) > MostMaterials)
        throw Refusal::BadRequest("A craft takes one to five materials.");

    std::int64_t boostRate = 0;
    std::optional<std::int64_t> boostEvent;
    for (const auto code : request.BoostEventCodes) {
        const auto rate = Events::CraftBoost(call, code, target.Grade, CraftOverall(target));
        if (!rate)
            throw Refusal(ErrorCodeGameServer::INVALID_CRAFT_BOOST_REQUEST);
        boostRate = *rate;
        boostEvent = code;
    }
    Items::InventoryPatch inventory(me);
    // The protection item's row, whose reward a success pays out in its place.
    Ref<const Server::StaticITEM> protection;
    if (request.ItemId) {
        const auto& items = me.Read<Items::Inventory>().Items;
        const auto item = std::ranges::find(items, *request.ItemId, &Server::Item::Id);
        protection = item == items.end() ? nullptr : Tables::FindItem((*item)->Itemcode);
        if (!protection || protection->Group != ProtectionGroup || ((*item)->ExpireAt && *(*item)->ExpireAt <= now))
            throw Refusal(ErrorCodeGameServer::ITEM_IS_EXPIRED);
        // A failure at +1 lowers nothing, so the rows ask for a grade that a failure could take away.
        const auto grades = protection->Constraints ? protection->Constraints->Grade : nullptr;
        if (grades &&
            (target.Grade < grades->Min.value_or(target.Grade) || target.Grade > grades->Max.value_or(target.Grade)))
            throw Refusal::BadRequest("The protection item does not apply to this card.");
        // A copy of the player keeps the grade already: the client warns of the item chosen beside one and sends it,
        // and it stays in the inventory.
        if (hasCopy)
            protection = nullptr;
        else
            Items::Take(me, *request.ItemId, 1);
    }
    const bool hasProtectionItem = protection != nullptr;
    const int percentage = request.BpProtection.Rate;
    std::optional<std::int64_t> discountEvent;
    std::int64_t discount = 0;
    for (const auto code : request.BpProtectionEventCodes) {
        if (const auto rate = Events::CraftBpProtectionDiscount(call, code, target.Grade); rate && *rate > discount) {
            discountEvent = code;
            discount = *rate;
        }
    }
    // Nor is BP protection sold beside a copy, which the client does not offer.
    if (percentage < 0 || percentage > 100 || (percentage > 0 && (target.Grade < LowestProtectedGrade || hasCopy)) ||
        request.BpProtection.Price != ProtectionPrice(basePrice, percentage, discount))
        throw Refusal(ErrorCodeGameServer::BP_PROTECTION_BASE_PRICE_CHANGED);
    const BigInteger price = BigInteger::Parse(request.BpProtection.Price);
    if (BpOf(me) < price)
        throw Refusal(ErrorCodeGameServer::NOT_ENOUGH_BP);
    AddBp(me, -price);
    if (discountEvent && percentage > 0)
        Events::CountUse(call, *discountEvent);
    if (boostEvent)
        Events::CountUse(call, *boostEvent);

    const double chance = Chance(target, materials, boostRate);
    const auto forced = static_cast<Outcome>(book.ForcedOutcome);
    const auto& grades = *Tables::Rows().Staticplayercraftstaticvalues->Playercraft;
    const bool mayJump = target.Grade >= grades.MinCriticalGrade && target.Grade <= grades.MaxCriticalGrade;
    const Outcome outcome = forced == Outcome::Random ? Draw(call.Host.Dice(), chance, mayJump) : forced;
    const bool success = outcome == Outcome::Success || outcome == Outcome::Critical;
    const bool critical = outcome == Outcome::Critical;
    const std::int64_t originalGrade = target.Grade;
    const std::int64_t originalSkillMoves = target.SkillMoves;
    // "{0}% of the value protected with BP": only the whole keeps the grade, as a protection item does.
    const bool protectedFall = hasProtectionItem || percentage >= 100;

    std::int64_t newGrade = originalGrade;
    if (success)
        newGrade = std::min(originalGrade + (critical ? 2 : 1), MaxGrade());
    else if (!protectedFall && !hasCopy)
        newGrade = std::max<std::int64_t>(originalGrade - 1, 1);
    // A share short of the whole pays back that share of what the fall took from the card's value. It costs the same
    // share of the whole value, more than any fall takes, so protection never saves more than it costs.
    if (newGrade < originalGrade && percentage > 0) {
        const BigInteger fall = BigInteger::Parse(basePrice) -
                                BigInteger(World::PriceOf(World::GetCard(target.Spid), static_cast<int>(newGrade)));
        AddBp(me, fall * BigInteger(percentage) / BigInteger(100));
    }
    for (const auto* material : materials) {
        const std::string id = material->Id;
        Cards::Remove(me, id);
        call.SendRemoval(ResourceEnums::Players, id);
    }
    // A bound card is given for nothing and may not trade, so the worth that it adds stays bound: whatever the
    // outcome, a target that took a bound material is bound from then on (its grade kept by a bound copy, too).
    if (hasBoundMaterial)
        target.Bound = true;
    const auto after = PlayerAtGrade(target, newGrade);
    call.SendAt(ResourceEnums::Players, "$" + after->Id, *after);

    Server::PlayerCraftResult result{
        .Result = RefOf(Server::PlayerCraftResult_Result{.Normalsuccess = success && !critical,
                                                         .Criticalsuccess = success && critical,
                                                         .Restore = !success && hasCopy && !protectedFall}),
        .Player = after,
        .ProtectSuccess = !success && protectedFall,
        .EventCode = -1,
    };
    auto detail = RefOf(Server::PlayerCraftResult_Detail{});
    detail->OrgGrade = originalGrade;
    detail->OrgSkillmoves = originalSkillMoves;
    detail->OrgTraits = after->Traits;
    detail->NewGrade = newGrade;
    detail->Successrate = chance;
    detail->Rpoint = TargetPoints(target);
    result.Detail = detail;
    // A protection that a success did not need leaves the reward of its row.
    if (success && protection && protection->Reward && protection->Reward->Count > 0) {
        Items::Give(call.Host, me, protection->Reward->Id, protection->Reward->Count);
        result.Reward = RefOf(Server::PlayerCraftResult_Reward{protection->Reward->Id, protection->Reward->Count});
    }
    if (!success) {
        result.Contextid = call.Host.NewId();
        book.ContextId = result.Contextid;
        book.ContextCard = target.Id;
        book.ContextGrade = originalGrade;
        book.ContextChance = chance;
    } else {
        book.ContextId.clear();
    }
    inventory.Send(call, me);
    SendProfile(call, me);
    call.Send(ResourceEnums::PlayerCraftResult, result);
}

void Retry(Call& call) {
    Account& me = call.Me();
    auto& book = me.Edit<CraftBook>();
    const auto request = call.Body<Server::CraftingRetryRequest>();
    if (book.ContextId.empty() || request.ContextId != book.ContextId)
        throw Refusal::BadRequest("There is no craft to retry.");
    const auto& items = me.Read<Items::Inventory>().Items;
    const auto item = std::ranges::find(items, request.ItemId, &Server::Item::Id);
    const auto row = item == items.end() ? nullptr : Tables::FindItem((*item)->Itemcode);
    if (!row || row->Group != RetryGroup || ((*item)->ExpireAt && *(*item)->ExpireAt <= call.Host.Now()))
        throw Refusal(ErrorCodeGameServer::ITEM_IS_EXPIRED);
    const std::int64_t tries = std::max<std::int64_t>(row->RetryCount.value_or(1), 1);
    Items::InventoryPatch inventory(me);
    Items::Take(me, request.ItemId, 1);
    Server::Player& target = Cards::Edit(me, book.ContextCard);
    if (!Cards::Allows(target, Cards::Use::Upgrade, call.Host.Now()))
        throw Refusal::BadRequest("The card cannot be upgraded.");
    const std::int64_t originalGrade = book.ContextGrade;
    const std::int64_t skillMoves = target.SkillMoves;
    // Each try draws anew with the chance of the failed craft, until one succeeds.
    std::int64_t successOrder = -1;
    for (std::int64_t attempt = 1; attempt <= tries && successOrder < 0; ++attempt) {
        if (DrawRetry(call.Host.Dice(), me))
            successOrder = attempt;
    }
    const bool success = successOrder > 0;
    const auto after = PlayerAtGrade(target, success ? std::min(originalGrade + 1, MaxGrade()) : target.Grade);
    book.ContextId.clear();
    auto detail = RefOf(Server::PlayerCraftRetryResult_Detail{});
    detail->OrgGrade = originalGrade;
    detail->OrgSkillmoves = skillMoves;
    detail->NewGrade = after->Grade;
    const Server::PlayerCraftRetryResult result{
        .Result = RefOf(Server::PlayerCraftRetryResult_Result{.Normalsuccess = success}),
        .Detail = detail,
        .Player = after,
        .RetryCount = tries,
        .SuccessOrder = successOrder,
    };
    // The result goes first: a retry's answer is read from the first record.
    call.Send(ResourceEnums::PlayerCraftResult, result);
    call.SendAt(ResourceEnums::Players, "$" + after->Id, *after);
    inventory.Send(call, me);
}

/// Spare cards for a first upgrade, which a new account starts with: copies of one player, one in training and one
/// locked, and a few protection and retry items. They are picked without the dice. Given on the first look at crafting
/// instead, they would stay unknown to a client that gave up on that look, since it asks for a read no second time.
void GiveMaterials(Backend& host, Account& account) {
    const auto cards = World::CardsRated(70, 78);
    const auto grant = [&](std::size_t pick, int grade) {
        return Cards::Grant(
            host, account,
            {.Spid = cards.at(pick % cards.size())->Spid, .Grade = grade, .State = Cards::Reserve, .Condition = 3});
    };
    const auto trained = grant(1, 1);
    trained->IntensiveTraining = MakeRef<Server::IntensiveTraining>();
    trained->IntensiveTraining->Stat["sprintspeed"] = RefOf(Server::IntensiveTrainingStat{.Boost = 2});
    const auto locked = grant(2, 1);
    locked->Lockinfo = RefOf(Server::Lock{.LockedAt = host.Now()});
    grant(0, 2);
    grant(0, 1);
    Items::Give(host, account, RetryItem, 1);
    Items::Give(host, account, TripleRetryItem, 1);
    Items::Give(host, account, ProtectionItem, 2);
    Items::Give(host, account, PlainProtectionItem, 1);
}

void SendProtectionConfig(Call& call) {
    Server::CraftProtectionConfig config{
        .Version = 1,
        .Config = RefOf(Server::CraftProtectionConfig_Config{
            .Grade = RefOf(Server::CraftProtectionConfig_Grade{LowestProtectedGrade, MaxGrade() - 1}),
            .Rate = ProtectionRate}),
    };
    call.Send(ResourceEnums::CraftProtectionConfig, config);
}

void SendSpidProtectionConfig(Call& call) {
    const Server::CraftProtectionSpidConfig config{.Spid = call.NumberParam("spid")};
    call.Send(ResourceEnums::CraftProtectionSpidConfig, config);
}

const Feature feature([](Routes& routes) {
    routes.OnNewAccount(Stage::Rest, GiveMaterials);
    routes.Post("/player/craft/{version}", Craft);
    routes.Post("/player/craft/", Craft);
    routes.Post("/player/craft/retry/{version}", Retry);
    routes.Post("/player/craft/retry/", Retry);
    routes.Get("/player/craft/bp/protection/config", SendProtectionConfig);
    routes.Get("/player/craft/bp/protection/config/{spid}", SendSpidProtectionConfig);
});

} // namespace

void Force(Account& account, Outcome outcome, int errorCode) {
    auto& book = account.Edit<CraftBook>();
    book.ForcedOutcome = static_cast<int>(outcome);
    book.ForcedError = errorCode;
}

Outcome Draw(Random& dice, double chance, bool mayJump) {
    if (dice.Value() >= chance)
        return Outcome::Failure;
    return mayJump && dice.Value() < CriticalShare ? Outcome::Critical : Outcome::Success;
}

bool DrawRetry(Random& dice, Account& account) {
    auto& book = account.Edit<CraftBook>();
    ++book.RetryDraws;
    const auto forced = static_cast<Outcome>(book.ForcedOutcome);
    return forced == Outcome::Success || forced == Outcome::Critical ||
           (forced == Outcome::Random && dice.Value() < book.ContextChance);
}

std::int64_t RetryDraws(const Account& account) {
    return account.Read<CraftBook>().RetryDraws;
}

double Chance(const Server::Player& target, const std::vector<const Server::Player*>& materials,
              std::int64_t boostRate) {
    const double required = TargetPoints(target);
    double chance = 0;
    for (const auto* material : materials)
        chance += MaterialPoints(*material) / required;
    const double boosted = static_cast<double>(boostRate) * chance * static_cast<double>(0.01F) + chance;
    return std::isfinite(boosted) ? std::clamp(boosted, 0.0, 1.0) : 0.0;
}

} // namespace VEXO::Sandbox::Crafting
