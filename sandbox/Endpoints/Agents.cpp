// The agents' requests: their categories, the list each account sees, and the pins that order it.

#include "sandbox/Endpoints/Agents.h"

#include "Engine/Base/Random.h"
#include "Server/AgentRecords.h"
#include "Server/PlayerRecords.h"
#include "sandbox/Endpoints/AgentExchange.h"
#include "sandbox/Endpoints/Cards.h"
#include "sandbox/Endpoints/Items.h"
#include "sandbox/Endpoints/LivePerformance.h"
#include "sandbox/Endpoints/Profile.h"
#include "sandbox/Endpoints/Vip.h"
#include "sandbox/Server/Backend.h"
#include "sandbox/World/World.h"

#include <algorithm>
#include <limits>

namespace VEXO::Sandbox {
namespace {

using Items::Codes;

constexpr std::int64_t NormalCategory = 0;
constexpr std::int64_t SpecialCategory = 1;
/// The exchange's kind, as a query names it.
constexpr auto ExchangeTypeText = "2";
constexpr std::int64_t StatusOn = 3;

/// What one account has done with the requests: how often each was completed, when it may be taken again, and its
/// pin.
struct AgentProgress {
    static constexpr auto PartName = "agents";
    struct Request {
        std::int64_t Completed = 0;
        std::optional<DateTime> ResetAt;
        bool Pin = false;
        std::int64_t Order = 0;
        /// The step to work on; it moves on when the list is next fetched.
        std::int64_t Step = 0;
        std::int64_t PendingStep = -1;
        /// The completions of the day that began at `Day`, which a daily stock counts.
        std::int64_t CompletedOnDay = 0;
        std::optional<DateTime> Day;
        static const Schema& Keys();
    };
    OrderedMap<std::string, Request> Requests;
    /// The repetitions of the last submission, and how many of them the progress checks have reported done.
    std::int64_t LastRepeats = 0;
    std::int64_t RepeatsReported = 0;
    /// "dice", or a test's "success" or "failure" for every request that may fail.
    std::string Luck = "dice";
    static const Schema& Keys();
};
VEXO_RECORD(AgentProgress::Request, Key("completed", &AgentProgress::Request::Completed),
            Key("resetAt", &AgentProgress::Request::ResetAt), Key("pin", &AgentProgress::Request::Pin),
            Key("order", &AgentProgress::Request::Order), Key("step", &AgentProgress::Request::Step),
            Key("pendingStep", &AgentProgress::Request::PendingStep),
            Key("completedOnDay", &AgentProgress::Request::CompletedOnDay), Key("day", &AgentProgress::Request::Day))
VEXO_RECORD(AgentProgress, Key("requests", &AgentProgress::Requests), Key("lastRepeats", &AgentProgress::LastRepeats),
            Key("repeatsReported", &AgentProgress::RepeatsReported), Key("luck", &AgentProgress::Luck))

struct Category {
    const char* Id;
    std::int64_t Type;
    const char* Name;
    std::int64_t Priority;
};

const Category Categories[] = {
    {"6400000000000000000000a1", NormalCategory, "Scouting desk", 1},
    {"6400000000000000000000a2", SpecialCategory, "Special agents", 2},
    {"6400000000000000000000a4", NormalCategory, "Limited offers", 4},
};

/// The other clubs' agents take a limited request's stock at this pace from midnight, so it runs out in the evening.
constexpr std::int64_t OthersTakePerHour = 25;
/// The days over which a request's use by all clubs is counted.
constexpr std::int64_t UsageDays = 7;

Ref<Server::RequestAttribute> Attribute(std::string key, std::optional<std::int64_t> min,
                                        std::optional<std::int64_t> max = std::nullopt) {
    return RefOf(Server::RequestAttribute{.Attribute = std::move(key), .Min = min, .Max = max});
}

Ref<Server::RequestAttribute> Position(std::int64_t positionOrLine) {
    return Attribute("preferredposition", positionOrLine);
}

Ref<Server::AgentRewardItem> ItemReward(std::int64_t code, std::int64_t count) {
    return RefOf(Server::AgentRewardItem{.Bound = false, .Itemcode = code, .Count = count});
}

Ref<Server::AgentRewardItem> PlayerReward(std::size_t card, std::int64_t grade) {
    return RefOf(Server::AgentRewardItem{.Spid = World::Cards().at(card).Spid, .Grade = grade, .Bound = true});
}

struct Definition {
    std::string Id;
    std::string Title;
    std::int64_t RequestId;
    std::int64_t Priority;
    const Category& In;
    std::vector<Ref<Server::AgentSubRequest>> Steps;
    std::optional<std::int64_t> IndividualLimit;
    /// Seconds until it may be taken again.
    std::optional<std::int64_t> Cooltime;
    std::int64_t RewardFilter = 16;
    bool IsRepeatable = false;
    /// A chain's own reward, given with its last step.
    std::vector<Ref<Server::AgentRewardItem>> Reward = {};
    /// Who may take it; everyone when none.
    Ref<Server::TargetDetail> Target = nullptr;
    /// How often all clubs together may complete it in a day.
    std::optional<std::int64_t> ServerLimit = std::nullopt;
};

/// How often all clubs took the request over the usage days that end today: the same on every look of a day, and
/// another figure the next day.
std::int64_t TakenByAll(const Backend& host, const Definition& definition) {
    const auto day = static_cast<std::uint64_t>((host.Now().Date() - DateTime::UnixEpoch()).TotalDays());
    Random luck(World::Seed ^ (day << 20) ^ static_cast<std::uint64_t>(definition.RequestId));
    return luck.Range(100, 10'000) * UsageDays;
}

/// What is left of a limited request's daily stock for everyone, after the other clubs and this one today. The stock
/// is renewed at midnight UTC, and with it what each club has taken.
std::int64_t ServerRemaining(const Backend& host, const Definition& definition, const AgentProgress::Request& mine) {
    const DateTime today = host.Now().Date();
    const auto hours = static_cast<std::int64_t>((host.Now() - today).TotalHours());
    const std::int64_t takenHere = mine.Day == today ? mine.CompletedOnDay : 0;
    return std::max<std::int64_t>(*definition.ServerLimit - OthersTakePerHour * hours - takenHere, 0);
}

Ref<Server::AgentSubRequest> Step(std::string id, std::vector<Ref<Server::RequestPlayerCondition>> players,
                                  std::vector<Ref<Server::RequestItemCondition>> items,
                                  std::vector<Ref<Server::AgentRewardItem>> rewards,
                                  std::optional<double> winRate = std::nullopt, double extinctionRate = 0) {
    Server::AgentSubRequest step{.Id = std::move(id),
                                 .TeamCondition = std::vector<Ref<Server::RequestTeamCondition>>{},
                                 .PlayerCondition = std::move(players),
                                 .ItemCondition = std::move(items),
                                 .CoachCondition = std::vector<std::vector<Ref<Server::RequestCoachAttribute>>>{},
                                 .CoachTotalCondition = std::vector<Ref<Server::RequestCoachTotalCondition>>{},
                                 .RecruiterCondition =
                                     std::vector<std::vector<Ref<Server::RequestRecruiterAttribute>>>{},
                                 .RecruiterTotalCondition = std::vector<Ref<Server::RequestRecruiterTotalCondition>>{},
                                 .Reward = std::move(rewards)};
    if (winRate) {
        step.RewardRate = RefOf(Server::AgentSubRequest_RewardRate{
            .WinRate = winRate, .MainExtinctionRate = extinctionRate, .AddExtinctionRate = extinctionRate});
        step.FailureReward =
            std::vector{RefOf(Server::AgentFailureRewardItem{.Itemcode = Codes::BronzeBpCard, .Count = 1})};
    }
    return RefOf(std::move(step));
}

Ref<Server::RequestPlayerCondition> PlayerSlot(bool bound, std::vector<Ref<Server::RequestAttribute>> attributes) {
    return RefOf(Server::RequestPlayerCondition{.Bound = bound, .Attributes = std::move(attributes)});
}

Ref<Server::RequestItemCondition> ItemSlot(std::int64_t code, std::int64_t count) {
    return RefOf(Server::RequestItemCondition{.Itemcode = code, .Count = count});
}

const std::vector<Definition>& Definitions() {
    static const std::vector<Definition> definitions = [] {
        const auto& normal = Categories[0];
        const auto& special = Categories[1];
        const auto& limited = Categories[2];
        return std::vector<Definition>{
            {Agents::StrikerRequest,
             "A striker over 85",
             101,
             30,
             normal,
             {Step("6600000000000000000000c1", {PlayerSlot(false, {Position(Agents::Forwards), Attribute("ovr", 85)})},
                   {ItemSlot(Codes::BronzeBpCard, 1)}, {PlayerReward(7, 3)})},
             3,
             3600,
             1},
            {Agents::DefendersRequest,
             "Two defenders",
             102,
             20,
             normal,
             {Step("6600000000000000000000c2",
                   {PlayerSlot(false, {Position(Agents::Defenders), Attribute("ovr", 70)}),
                    PlayerSlot(false, {Position(Agents::Defenders), Attribute("ovr", 70)})},
                   {}, {ItemReward(Codes::SilverPlayerPack, 1)}),
              Step("6600000000000000000000c3", {PlayerSlot(false, {Position(Agents::Defenders), Attribute("ovr", 75)})},
                   {}, {ItemReward(Codes::GoldPlayerPack, 1)})},
             // Defenders off the market pay for its packs and card ten times over: it is done three times only.
             3,
             600,
             1,
             false,
             {PlayerReward(5, 2)}},
            {Agents::BronzeRequest,
             "Trade bronze cards for coaching",
             103,
             10,
             normal,
             {Step("6600000000000000000000c4", {}, {ItemSlot(Codes::BronzeBpCard, 4)},
                   {ItemReward(Codes::CoachingPointCard, 1)})},
             std::nullopt,
             std::nullopt,
             2,
             true},
            {Agents::KeeperRequest,
             "A gamble on a keeper",
             104,
             10,
             special,
             {Step("6600000000000000000000c5", {PlayerSlot(true, {Position(Agents::Goalkeeper), Attribute("ovr", 80)})},
                   {ItemSlot(Codes::SilverBpCard, 1)}, {PlayerReward(23, 5)}, 0.5, 0.5)},
             5,
             std::nullopt,
             1},
            // A member's silver pack for BP cards that hold a little more than the pack's cards sell for on average
            // and less than the shop's price of the pack; five times an account and once a day. A newcomer's BP cards
            // would otherwise turn into a fortune of packs.
            {Agents::VipRequest,
             "A scout for VIP members",
             105,
             10,
             limited,
             {Step("6600000000000000000000c6", {}, {ItemSlot(Codes::BronzeBpCard, 3), ItemSlot(Codes::SilverBpCard, 2)},
                   {ItemReward(Codes::SilverPlayerPack, 1)})},
             5,
             86'400,
             2,
             false,
             {},
             RefOf(Server::TargetDetail{.TypeVip = true, .Vip = RefOf(Server::TargetDetail_Vip{.MinValue = 2})})},
            {Agents::StockRequest,
             "While stocks last",
             106,
             20,
             limited,
             {Step("6600000000000000000000c7", {}, {ItemSlot(Codes::BronzeBpCard, 1)},
                   {ItemReward(Codes::CoachingPointCard, 1)})},
             std::nullopt,
             std::nullopt,
             2,
             false,
             {},
             nullptr,
             500},
        };
    }();
    return definitions;
}

/// The request's place by use, 1 for the one that the clubs took most over the usage days; of two taken as often, the
/// older request comes first. The client's sort by use puts the lowest first.
std::int64_t UseRankOf(const Backend& host, const Definition& definition) {
    const std::int64_t taken = TakenByAll(host, definition);
    return 1 + std::ranges::count_if(Definitions(), [&](const Definition& other) {
               const std::int64_t otherTaken = TakenByAll(host, other);
               return otherTaken > taken || (otherTaken == taken && other.RequestId < definition.RequestId);
           });
}

Server::AgentSummary Describe(const Backend& host, const Definition& definition, const AgentProgress& progress) {
    const auto mine = progress.Requests.ValueOr(definition.Id);
    const DateTime opened = DateTime(2026, 1, 1);
    Server::AgentSummary summary{
        .Id = definition.Id,
        .Title = definition.Title,
        .Priority = definition.Priority,
        .Category = definition.In.Id,
        .Type = definition.In.Type,
        .Effect = 1,
        .Subrequests = definition.Steps,
        .Target = definition.Target ? definition.Target : RefOf(Server::TargetDetail{.TypeAll = true}),
        .StartDate = opened,
        .EndDate = host.Now().Date().AddDays(30),
        .Limit = RefOf(Server::AgentSummary_Limit{.ServerCount = definition.ServerLimit,
                                                  .IndividualCount = definition.IndividualLimit,
                                                  .Cooltime = definition.Cooltime}),
        .Reward = definition.Reward,
        .CurrentCount = mine.Completed,
        .CurrentStep = mine.Step,
        .Pin = mine.Pin,
        .Order = mine.Order,
        .RewardFilter = definition.RewardFilter,
        .IsRepeatable = definition.IsRepeatable,
        .Use = UseRankOf(host, definition),
        .Status = StatusOn,
        .Requestid = definition.RequestId,
    };
    for (const auto& step : definition.Steps)
        summary.SubIds.push_back(step->Id);
    if (definition.ServerLimit)
        summary.ServerRemainCount = ServerRemaining(host, definition, mine);
    if (mine.ResetAt && host.Now() < *mine.ResetAt)
        summary.ResetAt = mine.ResetAt;
    return summary;
}

/// The agents start a newcomer off with what their requests take, from the account's creation: a gift on the first
/// look at them would stay unknown to a client that gave up on that look, since it asks for a read no second time.
/// Materials count only while they have an expiry ahead.
void GiveMaterials(Backend& host, Account& account) {
    auto& inventory = account.Edit<Items::Inventory>().Items;
    const std::pair<std::int64_t, std::int64_t> materials[] = {{Codes::BronzeBpCard, 25}, {Codes::SilverBpCard, 2}};
    for (const auto& [code, count] : materials) {
        inventory.push_back(RefOf(Server::Item{.Id = host.NewId(),
                                               .Accountid = account.Id(),
                                               .Itemcode = code,
                                               .Count = count,
                                               .CreatedAt = host.Now(),
                                               .ExpireAt = host.Now().AddDays(60)}));
    }
}

void GetRequests(Call& call) {
    const auto types = call.QueryAll("types[]");
    // A step done moves on in the first list after it, which the next submission is judged by.
    const auto isPending = [](const auto& request) { return request.second.PendingStep >= 0; };
    if (std::ranges::any_of(call.Me().Read<AgentProgress>().Requests, isPending)) {
        for (auto& [id, mine] : call.Me().Edit<AgentProgress>().Requests) {
            if (mine.PendingStep >= 0)
                mine.Step = std::exchange(mine.PendingStep, -1);
        }
    }
    const auto& progress = call.Me().Read<AgentProgress>();
    std::vector<Server::AgentSummary> summaries;
    for (const auto& definition : Definitions()) {
        if (std::ranges::find(types, std::to_string(definition.In.Type)) != types.end())
            summaries.push_back(Describe(call.Host, definition, progress));
    }
    std::vector<std::int64_t> itemCodes;
    for (const auto& definition : Definitions()) {
        for (const auto& step : definition.Steps) {
            for (const auto& item : *step->ItemCondition) {
                if (std::ranges::find(itemCodes, item->Itemcode) == itemCodes.end())
                    itemCodes.push_back(item->Itemcode);
            }
        }
    }
    // A query of the exchange alone is answered with its offers: the lists' requests, which the client keeps whole,
    // come only to a query that names a kind of list, so that a look at the exchange empties no list.
    const auto isExchange = [](const std::string& type) { return type == ExchangeTypeText; };
    if (types.empty() || !std::ranges::all_of(types, isExchange))
        call.Send(Server::ResourceEnums::AgentSummaries, summaries);
    if (std::ranges::any_of(types, isExchange))
        AgentExchange::SendOffers(call);
    call.Send(Server::ResourceEnums::AgentItemConditionCodes, itemCodes);
    call.Send(Server::ResourceEnums::AgentConfig, Server::AgentConfig{.UsageDays = UsageDays});
}

void GetCategories(Call& call) {
    std::vector<Server::AgentCategory> categories;
    for (const Category& category : Categories) {
        categories.push_back({.Id = category.Id,
                              .Type = category.Type,
                              .Name = category.Name,
                              .Priority = category.Priority,
                              .Title = category.Name});
    }
    categories.push_back(AgentExchange::Category());
    call.Send(Server::ResourceEnums::AgentCategories, categories);
}

void SavePins(Call& call) {
    auto& progress = call.Me().Edit<AgentProgress>();
    for (const auto& pin : call.Body<std::vector<Server::AgentSavePinRequest>>()) {
        if (std::ranges::none_of(Definitions(), [&](const auto& definition) { return definition.Id == pin.RequestId; }))
            throw Refusal::BadRequest("no such request");
        auto& mine = progress.Requests[pin.RequestId];
        mine.Pin = pin.Pin;
        mine.Order = pin.Pin ? pin.Order : 0;
    }
}

/// Refusals come as a plain "result" false with the reason.
[[noreturn]] void Refuse(const char* reason) {
    throw Refusal(Refusal::BadRequestCode, reason);
}

/// A normal request takes a bound card where the served switches let it; any other takes a bound card exactly where
/// its condition asks for one, so that an untradable card is what it spends.
bool Meets(Backend& host, const Server::Player& card, const Server::RequestPlayerCondition& condition, bool isNormal) {
    const World::Card* world = World::FindCard(card.Spid);
    const bool bound = card.Bound.value_or(false) && !card.IsTimeLimited;
    if (!world || (isNormal ? bound && !Cards::BoundCardsMay("enable_normal_agent") : condition.Bound != bound))
        return false;
    for (const auto& attribute : condition.Attributes) {
        std::int64_t value = 0;
        if (attribute->Attribute == "preferredposition") {
            if (!attribute->Min || !Agents::Plays(world->Position, *attribute->Min))
                return false;
            continue;
        }
        // At his first position, lifted by grade and level, and by the week's form that the client's players carry.
        if (attribute->Attribute == "ovr")
            value = world->Overall + card.Ovrboost + LivePerformance::FormThisWeek(host, *world);
        else if (attribute->Attribute == "grade")
            value = card.Grade;
        else if (attribute->Attribute == "spid")
            value = card.Spid;
        else
            return false;
        if ((attribute->Min && value < *attribute->Min) || (attribute->Max && value > *attribute->Max))
            return false;
    }
    return true;
}

/// Gives every condition a card of its own; the cards may come in any order.
bool Assign(Backend& host, const std::vector<Ref<const Server::Player>>& cards,
            const std::vector<Ref<Server::RequestPlayerCondition>>& conditions, bool isNormal, std::vector<bool>& taken,
            std::size_t next = 0) {
    if (next == conditions.size())
        return true;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (taken[i] || !Meets(host, *cards[i], *conditions[next], isNormal))
            continue;
        taken[i] = true;
        if (Assign(host, cards, conditions, isNormal, taken, next + 1))
            return true;
        taken[i] = false;
    }
    return false;
}

struct SubmitBody {
    std::optional<std::vector<std::string>> Pids;
    std::optional<std::vector<Server::AgentSubmitRequest::AgentItem>> Items;
    std::int64_t Repeat = 1;
    static const Schema& Keys();
};
VEXO_RECORD(SubmitBody, Key("pids", &SubmitBody::Pids), Key("items", &SubmitBody::Items),
            Key("repeat", &SubmitBody::Repeat))

/// The week of form that the client judged its materials by, when it names one that has ended: the conditions are
/// judged by this week's ratings, so nothing is taken and the client is told to choose again.
bool IsJudgedByAnEndedWeek(Call& call) {
    const auto version = call.Query("lpver");
    return version && !version->empty() && *version != LivePerformance::CurrentVersion(call.Host);
}

void Submit(Call& call) {
    const std::string requestId = call.Param("request");
    if (IsJudgedByAnEndedWeek(call)) {
        call.Send(Server::ResourceEnums::CheckLPVersion,
                  Server::CheckLPVersion{.Needlpupdate = true, .Ver = LivePerformance::CurrentVersion(call.Host)});
        return;
    }
    if (AgentExchange::IsOffer(requestId))
        return AgentExchange::Submit(call);
    const auto definition = std::ranges::find(Definitions(), requestId, &Definition::Id);
    if (definition == Definitions().end())
        Refuse("AGENT_REQUEST_NOT_ACTIVATED");
    Account& account = call.Me();
    auto& mine = account.Edit<AgentProgress>().Requests[requestId];
    // Who may take it and what is left are judged now: the list the client holds may be older than a lapsed VIP
    // grade or the other clubs' last completions.
    const auto& target = definition->Target;
    if (target && target->TypeVip && target->Vip && Vip::GradeOf(call.Host, account) < target->Vip->MinValue)
        Refuse("AGENT_REQUEST_TARGET_NOT_MATCHED");
    if (definition->ServerLimit && ServerRemaining(call.Host, *definition, mine) == 0)
        Refuse("AGENT_REQUEST_COUNT_EXCEED");
    if (mine.ResetAt && call.Host.Now() < *mine.ResetAt)
        Refuse("AGENT_REQUEST_ON_COOLDOWN");
    if (definition->IndividualLimit && mine.Completed >= *definition->IndividualLimit)
        Refuse("AGENT_EXCEED_INDIVIDUAL_COUNT_LIMIT");
    if (mine.PendingStep >= 0)
        Refuse("AGENT_CONDITION_NOT_MATCHED");
    const auto& step = *definition->Steps.at(static_cast<std::size_t>(mine.Step));

    const auto body = call.Body<SubmitBody>();
    // The items pay for each repetition, so a step that asks for none is done once.
    const bool repeats = definition->IsRepeatable && !step.ItemCondition->empty();
    const std::int64_t repeat = repeats ? std::max<std::int64_t>(body.Repeat, 1) : 1;
    const auto pids = body.Pids.value_or(std::vector<std::string>{});
    const auto& players = *step.PlayerCondition;
    if (pids.size() > players.size())
        Refuse("PLAYER_COUNT_IS_OVER");
    std::vector<Ref<const Server::Player>> cards;
    for (const auto& pid : pids) {
        const auto card = Cards::Find(account, pid);
        if (!card || std::ranges::count(pids, pid) > 1 || !Cards::Allows(*card, Cards::Use::Spend, call.Host.Now()))
            Refuse("AGENT_CONDITION_NOT_MATCHED");
        cards.push_back(card);
    }
    std::vector<bool> taken(cards.size());
    if (cards.size() != players.size() ||
        !Assign(call.Host, cards, players, definition->In.Type == NormalCategory, taken))
        Refuse("AGENT_CONDITION_NOT_MATCHED");

    const auto items = body.Items.value_or(std::vector<Server::AgentSubmitRequest::AgentItem>{});
    for (const auto& condition : *step.ItemCondition) {
        const auto given =
            std::ranges::find(items, condition->Itemcode, &Server::AgentSubmitRequest::AgentItem::ItemCode);
        // No stack holds a count past 64 bits: a repetition that would need one is more than the items pay for.
        if (given == items.end() ||
            repeat > std::numeric_limits<std::int64_t>::max() / std::max<std::int64_t>(condition->Count, 1))
            Refuse("AGENT_CONDITION_NOT_MATCHED");
        Agents::CheckSubmittedItem(call, given->ItemId, condition->Itemcode, condition->Count * repeat);
    }

    const Items::InventoryPatch patch(account);
    const bool mayFail = definition->In.Type != NormalCategory && step.RewardRate && step.RewardRate->WinRate;
    const std::string& luck = account.Edit<AgentProgress>().Luck;
    const bool won =
        !mayFail || luck == "success" || (luck != "failure" && call.Host.Dice().Chance(*step.RewardRate->WinRate));
    Server::AgentSubmitResult result{.Success = won,
                                     .CurrentStep = mine.Step,
                                     .Requestid = requestId,
                                     .Count = RefOf(Server::AgentSubmitResult_Count{repeat, 0})};
    // A success takes every card and item. A failure gives the items back and loses each card to its extinction
    // rate, the first card to the main one; a test's forced failure loses none.
    result.Removedplayers.emplace();
    for (std::size_t index = 0; index < cards.size(); ++index) {
        const auto& card = cards[index];
        if (!won) {
            const auto rate = index == 0 ? step.RewardRate->MainExtinctionRate : step.RewardRate->AddExtinctionRate;
            if (luck == "failure" || !call.Host.Dice().Chance(rate.value_or(0)))
                continue;
        }
        result.Removedplayers->push_back(
            RefOf(Server::AgentRemovedPlayer{card->Id, card->Spid, card->Grade, card->Bound}));
        Cards::Remove(account, card->Id);
    }
    for (const auto& condition : *step.ItemCondition) {
        const auto given =
            *std::ranges::find(items, condition->Itemcode, &Server::AgentSubmitRequest::AgentItem::ItemCode);
        if (won) {
            Items::Take(account, given.ItemId, condition->Count * repeat);
        } else {
            result.Returneditems.push_back(RefOf(Server::AgentReturnedItem{
                given.ItemId, given.SlotIndex, condition->Count * repeat, condition->Itemcode}));
        }
    }
    const auto grant = [&](const std::vector<Ref<Server::AgentRewardItem>>& rewards, std::int64_t times) {
        for (std::int64_t time = 0; time < times; ++time) {
            for (const auto& reward : rewards) {
                if (reward->Spid > 0) {
                    const auto card = Cards::Grant(
                        call.Host, account,
                        {.Spid = reward->Spid, .Grade = static_cast<int>(reward->Grade), .State = Cards::Reserve});
                    card->Bound = reward->Bound;
                    result.Selectedplayer.push_back(
                        RefOf(Server::AgentSubmitResult_Selectedplayer{card->Id, card->Spid, card->Grade}));
                } else {
                    Items::Give(call.Host, account, reward->Itemcode, reward->Count);
                }
            }
        }
    };
    const bool last = mine.Step + 1 >= std::ssize(definition->Steps);
    if (won) {
        grant(step.Reward, repeat);
        if (last)
            grant(definition->Reward, 1);
        // The step moves on in the next list, so that the result can still be read against this one.
        mine.PendingStep = last ? 0 : mine.Step + 1;
    } else {
        for (const auto& reward : step.FailureReward.value_or(std::vector<Ref<Server::AgentFailureRewardItem>>{})) {
            Items::Give(call.Host, account, reward->Itemcode, reward->Count);
            result.Failurerewards.push_back(
                RefOf(Server::AgentFailureRewardItem{.Itemcode = reward->Itemcode, .Count = reward->Count}));
        }
        mine.PendingStep = mine.Step;
    }
    // An attempt counts whether or not it succeeded.
    if (last || !won) {
        mine.Completed += repeat;
        if (const DateTime today = call.Host.Now().Date(); mine.Day != today) {
            mine.Day = today;
            mine.CompletedOnDay = 0;
        }
        mine.CompletedOnDay += repeat;
        if (definition->Cooltime)
            mine.ResetAt = call.Host.Now().AddSeconds(static_cast<double>(*definition->Cooltime));
    }
    auto& progress = account.Edit<AgentProgress>();
    progress.LastRepeats = repeat;
    progress.RepeatsReported = 0;
    result.CurrentCount = mine.Completed;
    result.ResetAt = mine.ResetAt;
    // What is left of a limited stock after this submission, as the next list shows it.
    if (definition->ServerLimit)
        result.ServerRemainCount = ServerRemaining(call.Host, *definition, mine);

    call.SendRecord(Json::Object{{"resource", "AgentSubmitResult"}, {"body", Json(result)}});
    // A fresh count: the loading screen starts from nothing rather than from the last run's end.
    call.Send(Server::ResourceEnums::MultiRequestProgress, Server::MultiRequestProgress{0, repeat});
    patch.Send(call, account);
    Cards::SendPlayers(call, account);
}

void CheckRepeats(Call& call) {
    // The repetitions were all booked with the submission; each check reports about a quarter more of them done.
    auto& progress = call.Me().Edit<AgentProgress>();
    const std::int64_t step = std::max<std::int64_t>(1, (progress.LastRepeats + 3) / 4);
    progress.RepeatsReported = std::min(progress.LastRepeats, progress.RepeatsReported + step);
    call.Send(Server::ResourceEnums::MultiRequestProgress,
              Server::MultiRequestProgress{progress.RepeatsReported, progress.LastRepeats});
}

const Feature feature([](Routes& routes) {
    routes.OnNewAccount(Stage::Rest, GiveMaterials);
    routes.Post("/agent/submit/{request}", Submit);
    routes.Put("/agent/check/multi", CheckRepeats);
    routes.Get("/agent", GetRequests);
    routes.Get("/agent/category", GetCategories);
    routes.Post("/agent/pin", SavePins);
});

} // namespace

void Agents::CheckSubmittedItem(Call& call, const std::string& itemId, std::int64_t code, std::int64_t needed) {
    const auto& inventory = call.Me().Edit<Items::Inventory>().Items;
    const auto held = std::ranges::find(inventory, itemId, &Server::Item::Id);
    if (held == inventory.end() || (*held)->Itemcode != code)
        Refuse("AGENT_CONDITION_NOT_MATCHED");
    if (!(*held)->ExpireAt || *(*held)->ExpireAt <= call.Host.Now())
        Refuse("ITEM_IS_EXPIRED");
    if ((*held)->Count < needed)
        Refuse("AGENT_CONDITION_NOT_MATCHED");
}

bool Agents::Plays(int position, std::int64_t wanted) {
    // Each line's codes are consecutive: the defence from the sweeper to the left wing-back, the midfield from the
    // right defensive midfielder to the left attacking one, the attack from the right forward to the left wing.
    constexpr std::pair<int, int> defence{1, 8};
    constexpr std::pair<int, int> midfield{9, 19};
    constexpr std::pair<int, int> attack{20, 27};
    const auto within = [position](std::pair<int, int> line) {
        return position >= line.first && position <= line.second;
    };
    switch (wanted) {
    case Forwards:
        return within(attack);
    case Midfielders:
        return within(midfield);
    case Defenders:
        return within(defence);
    default:
        return position == wanted;
    }
}

void Agents::SetLuck(Account& account, AgentLuck luck) {
    account.Edit<AgentProgress>().Luck = luck == AgentLuck::AlwaysSucceeds ? "success"
                                         : luck == AgentLuck::AlwaysFails  ? "failure"
                                                                           : "dice";
}

void Agents::StartCooldown(Account& account, const std::string& requestId, DateTime resetAt) {
    account.Edit<AgentProgress>().Requests[requestId].ResetAt = resetAt;
}

} // namespace VEXO::Sandbox
