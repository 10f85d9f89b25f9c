// The agents' requests: their categories, the list each account sees, and the pins that order it.

#include "sandbox/Endpoints/Agents.h"

#include "Server/AgentRecords.h"
#include "sandbox/Endpoints/Items.h"
#include "sandbox/Server/Backend.h"
#include "sandbox/World/World.h"

#include <algorithm>

namespace VEXO::Sandbox {
namespace {

using Items::Codes;

constexpr std::int64_t NormalCategory = 0;
constexpr std::int64_t SpecialCategory = 1;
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
        static const Schema& Keys();
    };
    OrderedMap<std::string, Request> Requests;
    static const Schema& Keys();
};
VEXO_RECORD(AgentProgress::Request, Key("completed", &AgentProgress::Request::Completed),
            Key("resetAt", &AgentProgress::Request::ResetAt), Key("pin", &AgentProgress::Request::Pin),
            Key("order", &AgentProgress::Request::Order))
VEXO_RECORD(AgentProgress, Key("requests", &AgentProgress::Requests))

struct Category {
    const char* Id;
    std::int64_t Type;
    const char* Name;
    std::int64_t Priority;
};

const Category Categories[] = {
    {"6400000000000000000000a1", NormalCategory, "Scouting desk", 20},
    {"6400000000000000000000a2", SpecialCategory, "Special agents", 10},
};

Ref<Server::RequestAttribute> Attribute(std::string key, std::optional<std::int64_t> min,
                                        std::optional<std::int64_t> max = std::nullopt) {
    return RefOf(Server::RequestAttribute{.Attribute = std::move(key), .Min = min, .Max = max});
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
};

Ref<Server::AgentSubRequest> Step(std::string id, std::vector<Ref<Server::RequestPlayerCondition>> players,
                                  std::vector<Ref<Server::RequestItemCondition>> items,
                                  std::vector<Ref<Server::AgentRewardItem>> rewards,
                                  std::optional<double> winRate = std::nullopt) {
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
        step.RewardRate = RefOf(Server::AgentSubRequest_RewardRate{.WinRate = winRate});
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
        return std::vector<Definition>{
            {Agents::StrikerRequest,
             "A striker over 85",
             101,
             30,
             normal,
             {Step("6600000000000000000000c1", {PlayerSlot(false, {Attribute("ovr", 85)})},
                   {ItemSlot(Codes::BronzeBpCard, 1)}, {PlayerReward(11, 3)})},
             3,
             3600,
             1},
            {Agents::DefendersRequest,
             "Two young defenders",
             102,
             20,
             normal,
             {Step("6600000000000000000000c2",
                   {PlayerSlot(false, {Attribute("ovr", 70)}), PlayerSlot(false, {Attribute("ovr", 70)})}, {},
                   {ItemReward(Codes::SilverPlayerPack, 1)}),
              Step("6600000000000000000000c3", {PlayerSlot(false, {Attribute("ovr", 75)})}, {},
                   {ItemReward(Codes::GoldPlayerPack, 1)})},
             std::nullopt,
             600,
             1},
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
             {Step("6600000000000000000000c5", {PlayerSlot(true, {Attribute("ovr", 80)})},
                   {ItemSlot(Codes::SilverBpCard, 1)}, {PlayerReward(23, 5)}, 0.5)},
             5,
             std::nullopt,
             1},
        };
    }();
    return definitions;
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
        .Target = RefOf(Server::TargetDetail{.TypeAll = true}),
        .StartDate = opened,
        .EndDate = host.Now().Date().AddDays(30),
        .Limit = RefOf(
            Server::AgentSummary_Limit{.IndividualCount = definition.IndividualLimit, .Cooltime = definition.Cooltime}),
        .CurrentCount = mine.Completed,
        .Pin = mine.Pin,
        .Order = mine.Order,
        .RewardFilter = definition.RewardFilter,
        .IsRepeatable = definition.IsRepeatable,
        .Status = StatusOn,
        .Requestid = definition.RequestId,
    };
    for (const auto& step : definition.Steps)
        summary.SubIds.push_back(step->Id);
    if (mine.ResetAt && host.Now() < *mine.ResetAt)
        summary.ResetAt = mine.ResetAt;
    return summary;
}

void GetRequests(Call& call) {
    const auto types = call.QueryAll("types[]");
    const auto& progress = call.Me().Edit<AgentProgress>();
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
    call.Send(Server::ResourceEnums::AgentSummaries, summaries);
    call.Send(Server::ResourceEnums::AgentItemConditionCodes, itemCodes);
    call.Send(Server::ResourceEnums::AgentConfig, Server::AgentConfig{.UsageDays = 7});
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

const Feature feature([](Routes& routes) {
    routes.Get("/agent", GetRequests);
    routes.Get("/agent/category", GetCategories);
    routes.Post("/agent/pin", SavePins);
});

} // namespace

void Agents::StartCooldown(Account& account, const std::string& requestId, DateTime resetAt) {
    account.Edit<AgentProgress>().Requests[requestId].ResetAt = resetAt;
}

} // namespace VEXO::Sandbox
