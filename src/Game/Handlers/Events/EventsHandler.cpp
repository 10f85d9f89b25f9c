/*
 * Decides what the client shows and applies for live events: their status and order, their time
 * windows, their rewards, and the craft boost or BP protection that fits a player. The status
 * merges the server's state with VIP level, event type, platform and progress, and it leads the
 * sort of the event list. Craft boosts pass through a chain: one filter checks start, platform and
 * VIP, the next the player, and a last step drops ended events and picks the best. No state is
 * kept between calls, and most functions need an event whose `Meta` is set.
 */
#include "Game/Handlers/Events/EventsHandler.h"

#include "Core/Utils/DateTimeUtils.h"
#include "Engine/Base/Strings.h"
#include "Game/Handlers/Players/PlayerRules.h"

#include <algorithm>

namespace VEXO::Game {

using namespace EventEnums;

namespace {

template <class Range, class Value>
bool Holds(const Range& range, const Value& value) {
    return std::ranges::find(range, value) != std::ranges::end(range);
}

// An empty list sets no restriction, so every class is allowed.
bool AllowsClass(const std::vector<std::int64_t>& classList, std::int64_t classId) {
    return classList.empty() || Holds(classList, classId);
}

bool CountsOnMobile(const Server::EventInstance& event) {
    const auto platform = EventsHandler::CheckPlatformType(event.Meta->Opts);
    return platform == PlatformType::M || platform == PlatformType::Mpc;
}

// Keeps the order of the `Vip` entries, which matters because `CheckIsVip` looks at the first one
// only.
std::vector<std::string> EnabledVipLevels(const Server::EventInstance& event) {
    std::vector<std::string> levels;
    for (const auto& [level, isEnabled] : event.Meta->Vip) {
        if (isEnabled)
            levels.push_back(level);
    }
    return levels;
}

// An item code without a row gives a reward whose `Item` is null; callers test that to skip it or
// to try another.
template <class Entry>
EventReward RewardOf(const Entry& entry, const EventsHandler::Items& items) {
    const auto row = items.ValueOr(std::to_string(entry.Itemcode));
    return row ? EventReward{row, entry.Count} : EventReward{};
}

template <class Entry>
EventRewards KnownRewards(const std::vector<Ref<Entry>>& entries, const EventsHandler::Items& items) {
    EventRewards rewards;
    for (const auto& entry : entries) {
        if (auto reward = RewardOf(*entry, items); reward.Item)
            rewards.push_back(std::move(reward));
    }
    return rewards;
}

// A plain login event is done at its first step's count, stacked logins and match counts at the
// last step's. Sign-in events compare the number of recorded sign-ins with the number of steps.
// Other types never complete here, so the client status leaves them as started.
bool IsComplete(const Server::EventInstance& event) {
    switch (EventsHandler::TypeOf(event)) {
    case EventType::LoginNormal:
        return !event.Meta->Reward.empty() && event.Count >= event.Meta->Reward.front()->Count;
    case EventType::LoginStack:
    case EventType::MatchCount:
        return event.Count >= EventsHandler::GetTotalRewardTarget(event);
    case EventType::LoginSignin: {
        const auto progress = EventsHandler::CheckProgressStatus(event);
        return progress.SignedIn >= progress.Steps;
    }
    default:
        return false;
    }
}

} // namespace

EventType EventsHandler::TypeOf(const Event& event) {
    return static_cast<EventType>(event.Meta->EventType);
}

EventList EventsHandler::GetSortedEvents(EventList events, VipLevels vip, DateTime now) {
    std::erase_if(events, [now](const auto& event) { return IsExpired(*event, now); });
    // The keys are compared from left to right, so the platform matters only between events of
    // equal status, and the id settles what is left. The view of the id stays valid because
    // sorting moves the references and not the events.
    std::ranges::stable_sort(events, {}, [vip](const Ref<Event>& event) {
        return std::tuple(GetClientEventStatus(*event, vip), CheckPlatformType(event->Meta->Opts), event->Meta->Order,
                          std::string_view(event->Id));
    });
    return events;
}

// Events without a row are kept and only marked, so the result matches the input one to one.
ExpandedEventList EventsHandler::EventInstancesToExpandedEvents(const EventList& events) {
    ExpandedEventList expanded;
    for (const auto& event : events)
        expanded.push_back(RefOf(EventExpanded{event, IsEventTypeDisplayedOnMobile(TypeOf(*event))}));
    return expanded;
}

bool EventsHandler::IsEventTypeDisplayedOnMobile(EventType type) {
    using enum EventType;
    return !Holds(
        std::array{Coupon, IbViewedNormal, IbViewedStack, IbWatchTimeNormal, IbWatchTimeStack, CraftBpProtect}, type);
}

// An event counts as expired from the exact moment of its `EndAt`, when the remaining time is
// zero.
bool EventsHandler::IsExpired(const Event& event, DateTime now) {
    return GetEventRemainTime(event, now) <= 0_s;
}

bool EventsHandler::IsEventStarted(const Event& event, DateTime now) {
    return event.Meta->IsForceOpen || event.Meta->StartAt.ToUniversalTime() < now.ToUniversalTime();
}

// Both times are brought to UTC first, so that different offsets do not distort the difference.
TimeSpan EventsHandler::GetEventRemainTime(const Event& event, DateTime now) {
    return event.Meta->EndAt.ToUniversalTime() - now.ToUniversalTime();
}

// For a window from 10:00 to 12:00, 11:30 gives 30 minutes. Both 10:00 sharp and 12:00 sharp give
// zero, so `IsBurningEvent` is false at either edge. An event without both bounds has no window.
TimeSpan EventsHandler::CheckBurningTime(const Event& event, DateTime now) {
    if (!event.Meta || event.Meta->BurningStart.empty() || event.Meta->BurningEnd.empty())
        return {};
    const auto start = Core::DateTimeUtils::ParseW3Cdtf(event.Meta->BurningStart).ToUniversalTime();
    const auto end = Core::DateTimeUtils::ParseW3Cdtf(event.Meta->BurningEnd).ToUniversalTime();
    now = now.ToUniversalTime();
    return start < now && now <= end ? end - now : TimeSpan{};
}

bool EventsHandler::IsBurningEvent(const Event& event, DateTime now) {
    return CheckBurningTime(event, now) > 0_s;
}

// Both "mobile" and "pc" give `Mpc`, one alone gives `M` or `PC`, and neither gives `Other`, as do
// missing options.
PlatformType EventsHandler::CheckPlatformType(const Ref<Server::RetentionEvent_Opts>& opts) {
    if (!opts)
        return PlatformType::Other;
    const bool hasPc = Holds(opts->Platform, "pc");
    if (Holds(opts->Platform, "mobile"))
        return hasPc ? PlatformType::Mpc : PlatformType::M;
    return hasPc ? PlatformType::PC : PlatformType::Other;
}

bool EventsHandler::IsEventSupported(const Event& event) {
    using enum EventType;
    constexpr std::array supported{LoginNormal, LoginStack,  DTNormal,   DTStack,
                                   MatchCount,  LoginSignin, CraftBoost, CraftBpProtect};
    return Holds(supported, TypeOf(event)) && CountsOnMobile(event);
}

// With no level enabled the event is not a VIP event and both flags stay false. If the first level
// is 200, it is compared with `MobileVipLevel`; if it is 100, with `VipLevel`.
EventsHandler::VipCondition EventsHandler::CheckIsVip(const Event& event, VipLevels vip) {
    const auto levels = EnabledVipLevels(event);
    if (levels.empty())
        return {};
    return {.IsVip = true, .IsMet = vip.Reach(Strings::ParseInt64(levels.front()))};
}

std::vector<VipType> EventsHandler::GetVipStatuses(const Event& event) {
    std::vector<VipType> statuses;
    for (const auto& level : EnabledVipLevels(event)) {
        // Levels may come as numbers or as names; text that is neither counts as `MVip`.
        const auto number = Strings::TryParseInt(level);
        statuses.push_back(number ? static_cast<VipType>(*number) : ParseEnum<VipType>(level).value_or(VipType::MVip));
    }
    return statuses;
}

ClientEventStatus EventsHandler::GetClientEventStatus(const Event& event, VipLevels vip) {
    switch (static_cast<ServerEventStatus>(event.Meta->Status)) {
    case ServerEventStatus::Started:
        break;
    case ServerEventStatus::Finished:
        return ClientEventStatus::Finished;
    case ServerEventStatus::NotInCondition:
        return ClientEventStatus::NotInCondition;
    // Any status not handled above, including values the enum does not know, is shown as not
    // started.
    default:
        return ClientEventStatus::NotStarted;
    }

    // Checked before completion: a user below the VIP level sees the condition as unmet even when
    // the count has reached its target.
    const auto condition = CheckIsVip(event, vip);
    if ((condition.IsVip && !condition.IsMet) || !IsEventSupported(event))
        return ClientEventStatus::NotInCondition;
    return IsComplete(event) ? ClientEventStatus::Finished : ClientEventStatus::Started;
}

// Takes the last step's count as the goal of the whole event, which relies on the steps being
// listed in ascending order.
std::int64_t EventsHandler::GetTotalRewardTarget(const Event& event) {
    return event.Meta->Reward.empty() ? 0 : event.Meta->Reward.back()->Count;
}

EventsHandler::SignInProgress EventsHandler::CheckProgressStatus(const Event& event) {
    if (event.Meta->Reward.empty())
        return {};
    return {.SignedIn = std::ssize(event.SigninStates), .Steps = std::ssize(event.Meta->Reward)};
}

// Looks at the first step only. For sign-in events the state is stored under that step's count as
// text, and false means received; a missing entry defaults to true, so it reads as not yet
// received.
bool EventsHandler::IsEventRewardReceived(const Event& event) {
    const std::int64_t firstStep = event.Meta->Reward.empty() ? 0 : event.Meta->Reward.front()->Count;
    switch (TypeOf(event)) {
    case EventType::LoginNormal:
    case EventType::LoginStack:
        return event.Count >= firstStep;
    case EventType::LoginSignin:
        return !event.SigninStates.ValueOr(std::to_string(firstStep), true);
    default:
        return false;
    }
}

EventReward EventsHandler::GetEventRewardDisplayItem(const Event& event, const Items& items) {
    const auto& steps = event.Meta->Reward;
    if (steps.empty() || !steps.back()->Rewarddata || TypeOf(event) == EventType::CraftBoost)
        return {};

    const auto& data = *steps.back()->Rewarddata;
    // The first fixed item is preferred. If the item table does not know it, the first random item
    // is tried instead.
    if (!data.Staticitems.empty()) {
        if (auto reward = RewardOf(*data.Staticitems.front(), items); reward.Item)
            return reward;
    }
    return data.Randomitems.empty() ? EventReward{} : RewardOf(*data.Randomitems.front(), items);
}

// Random items are used only if the step has no fixed ones at all. If it has fixed items that are
// all unknown, the result is an empty list and not nullopt, so `GetAllEventRewards` still adds an
// entry for it.
std::optional<EventRewards> EventsHandler::GetStepRewards(const Server::RetentionReward& step, const Items& items) {
    if (step.Rewarddata && !step.Rewarddata->Staticitems.empty())
        return KnownRewards(step.Rewarddata->Staticitems, items);
    if (step.Rewarddata && !step.Rewarddata->Randomitems.empty())
        return KnownRewards(step.Rewarddata->Randomitems, items);
    return std::nullopt;
}

std::vector<EventRewards> EventsHandler::GetAllEventRewards(const Event& event, const Items& items) {
    std::vector<EventRewards> lists;
    for (const auto& step : event.Meta->Reward) {
        if (auto rewards = GetStepRewards(*step, items))
            lists.push_back(std::move(*rewards));
    }
    return lists;
}

// Gathers fixed and random items alike, in the order they are first met, whether or not the item
// table knows them.
std::vector<std::string> EventsHandler::GetRewardItemCodes(const EventList& events) {
    std::vector<std::string> codes;
    const auto addAll = [&codes](const auto& entries) {
        for (const auto& entry : entries) {
            if (auto code = std::to_string(entry->Itemcode); !Holds(codes, code))
                codes.push_back(std::move(code));
        }
    };
    for (const auto& event : events) {
        for (const auto& step : event->Meta->Reward) {
            if (!step->Rewarddata)
                continue;
            addAll(step->Rewarddata->Staticitems);
            addAll(step->Rewarddata->Randomitems);
        }
    }
    return codes;
}

// Also accepts an event that the server still reports as not started once its start time has come.
// The end is not checked here; `GetHighestApplyCraftBoostEvent` drops expired events later.
bool EventsHandler::IsCraftBoostEventStarted(const Event& event, DateTime now) {
    const auto status = static_cast<ServerEventStatus>(event.Meta->Status);
    return status == ServerEventStatus::Started ||
           (status == ServerEventStatus::NotStarted && event.Meta->StartAt.ToUniversalTime() <= now.ToUniversalTime());
}

bool EventsHandler::IsCraftBoostEventAvailable(const Ref<Event>& event, DateTime now, VipLevels vip) {
    if (!event || !event->Meta || TypeOf(*event) != EventType::CraftBoost)
        return false;
    if (!IsCraftBoostEventStarted(*event, now) || !CountsOnMobile(*event))
        return false;
    const auto levels = EnabledVipLevels(*event);
    return levels.empty() ||
           std::ranges::any_of(levels, [vip](const auto& level) { return vip.Reach(Strings::ParseInt64(level)); });
}

EventList EventsHandler::GetCraftBoostEvents(EventList events, DateTime now, VipLevels vip) {
    std::erase_if(events, [&](const auto& event) { return !IsCraftBoostEventAvailable(event, now, vip); });
    return events;
}

EventList EventsHandler::GetAppliedCraftBoostEvents(EventList craftBoostEvents, const PlayerExpanded& target,
                                                    const Ref<Server::StaticBOUND_PLAYER_INFO>& boundInfo,
                                                    const PlayerOvrCalculator& calculator) {
    if (craftBoostEvents.empty())
        return {};
    // Computed once for all events, and not at all for an empty list.
    const int ovr = PlayerCraftingHandler::CalcCraftPlayerOvr(target, CraftingType::Target, boundInfo, calculator);
    // The grade and rating ranges include both ends. Without a limit the boost can be used any
    // number of times; with a limit of 3 it applies at counts 0 to 2 and is gone at 3.
    const auto applies = [&](const Event& event) {
        const auto& boost = event.Meta->CraftBoost;
        return boost && AllowsClass(boost->ClassList, target.ClassId) && boost->GradeMin <= target.Grade() &&
               target.Grade() <= boost->GradeMax && boost->OvrMin <= ovr && ovr <= boost->OvrMax &&
               (!boost->LimitCount || event.Count < *boost->LimitCount);
    };
    std::erase_if(craftBoostEvents, [&](const auto& event) { return !applies(*event); });
    return craftBoostEvents;
}

Ref<Server::EventInstance>
EventsHandler::GetHighestApplyCraftBoostEvent(const EventList& craftBoostEvents, const PlayerExpanded& target,
                                              DateTime now, const Ref<Server::StaticBOUND_PLAYER_INFO>& boundInfo,
                                              const PlayerOvrCalculator& calculator) {
    auto events = GetAppliedCraftBoostEvents(craftBoostEvents, target, boundInfo, calculator);
    std::erase_if(events, [now](const auto& event) { return IsExpired(*event, now); });
    if (events.empty())
        return {};
    // The rate is negated so that the minimum is the highest rate: of 10, 20 and 20 the two 20s
    // lead, and the earlier `EndAt` decides between them. `CraftBoost` is set on every event here,
    // since the filter above removes those without one.
    return std::ranges::min(events, {}, [](const Ref<Event>& event) {
        return std::pair(-event->Meta->CraftBoost->BoostRate, event->Meta->EndAt);
    });
}

Ref<Server::EventInstance> EventsHandler::GetBestCraftBpProtectionEventInstance(const EventList& events, DateTime now,
                                                                                std::int64_t classId,
                                                                                std::int64_t grade) {
    now = now.ToUniversalTime();
    Ref<Event> best;
    for (const auto& event : events) {
        const auto& meta = *event->Meta;
        const auto& protection = meta.CraftBpProtection;
        if (TypeOf(*event) != EventType::CraftBpProtect || !protection)
            continue;

        // Goes by the dates alone, both ends included, and does not look at the server's status.
        const bool isRunning = meta.StartAt.ToUniversalTime() <= now && now <= meta.EndAt.ToUniversalTime();
        // A missing limit and a limit of 0 both mean unlimited use.
        const auto limit = protection->LimitCount.value_or(0);
        const bool isUsedUp = limit > 0 && event->Count >= limit;
        const bool fits = protection->GradeMin <= grade && grade <= protection->GradeMax &&
                          AllowsClass(protection->ClassList, classId);
        if (!isRunning || isUsedUp || !fits)
            continue;
        // The strict comparison keeps the earlier event when a later one has the same rate.
        if (!best || protection->DiscountRate > best->Meta->CraftBpProtection->DiscountRate)
            best = event;
    }
    return best;
}

EventsHandler::BpProtection EventsHandler::GetBestCraftBpProtectionEvent(const EventList& events, DateTime now,
                                                                         std::int64_t classId, std::int64_t grade) {
    const auto best = GetBestCraftBpProtectionEventInstance(events, now, classId, grade);
    // When no event fits, the definition is null and the count is empty.
    return best ? BpProtection{best->Meta, best->Count} : BpProtection{};
}

} // namespace VEXO::Game
