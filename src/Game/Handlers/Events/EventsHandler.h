#pragma once

#include "Game/ConstantData/EventEnums.h"
#include "Game/ConstantData/StaticTables.h"
#include "Server/EventRecords.h"

namespace VEXO::Game {

struct PlayerExpanded;
class PlayerOvrCalculator;

using EventList = std::vector<Ref<Server::EventInstance>>;

struct EventExpanded {
    Ref<Server::EventInstance> EventInstance;
    /// Whether the list has a row for this kind of event.
    bool IsDisplayed = false;
};
using ExpandedEventList = std::vector<Ref<EventExpanded>>;

/// The user's two VIP levels.
struct VipLevels {
    std::int64_t VipLevel = 0;
    std::int64_t MobileVipLevel = 0;

    /// Levels from 200 on are mobile ones.
    bool Reach(std::int64_t level) const { return (level >= 200 ? MobileVipLevel : VipLevel) >= level; }
};

struct EventReward {
    Ref<Server::StaticITEM> Item;
    std::int64_t Amount = 0;
};
using EventRewards = std::vector<EventReward>;

/// The rules of live events. `now` is always the server's time.
class EventsHandler {
public:
    using Event = Server::EventInstance;
    using Items = Server::StaticRows<Server::StaticITEM>;

    struct VipCondition {
        bool IsVip = false;
        bool IsMet = false;
    };
    struct SignInProgress {
        std::int64_t SignedIn = 0;
        std::int64_t Steps = 0;
    };
    struct BpProtection {
        Ref<Server::RetentionEvent> Definition;
        std::optional<std::int64_t> Count;
    };

    static EventEnums::EventType TypeOf(const Event& event);

    /// Without those that have ended: by status, platform, order and id.
    static EventList GetSortedEvents(EventList events, VipLevels vip, DateTime now);
    static ExpandedEventList EventInstancesToExpandedEvents(const EventList& events);
    static bool IsEventTypeDisplayedOnMobile(EventEnums::EventType type);

    static bool IsExpired(const Event& event, DateTime now);
    static bool IsEventStarted(const Event& event, DateTime now);
    /// Negative once it has ended.
    static TimeSpan GetEventRemainTime(const Event& event, DateTime now);
    /// What is left of the event's burning window; zero outside it.
    static TimeSpan CheckBurningTime(const Event& event, DateTime now);
    static bool IsBurningEvent(const Event& event, DateTime now);

    static EventEnums::PlatformType CheckPlatformType(const Ref<Server::RetentionEvent_Opts>& opts);
    /// Whether playing here advances it.
    static bool IsEventSupported(const Event& event);
    /// The first enabled level alone decides.
    static VipCondition CheckIsVip(const Event& event, VipLevels vip);
    static std::vector<EventEnums::VipType> GetVipStatuses(const Event& event);
    static EventEnums::ClientEventStatus GetClientEventStatus(const Event& event, VipLevels vip);

    static std::int64_t GetCurrentRewardProgress(const Event& event) { return event.Count; }
    static std::int64_t GetTotalRewardTarget(const Event& event);
    static SignInProgress CheckProgressStatus(const Event& event);
    static bool IsEventRewardReceived(const Event& event);

    /// The item that stands for the whole event: the last step's first. It has no `Item` when there is none.
    static EventReward GetEventRewardDisplayItem(const Event& event, const Items& items);
    /// A step's fixed items, or else its random ones, as far as `items` knows them. None for a step without either.
    static std::optional<EventRewards> GetStepRewards(const Server::RetentionReward& step, const Items& items);
    /// A step without items has no entry, so later ones move up.
    static std::vector<EventRewards> GetAllEventRewards(const Event& event, const Items& items);
    /// Of every reward, each once.
    static std::vector<std::string> GetRewardItemCodes(const EventList& events);

    static bool IsCraftBoostEventStarted(const Event& event, DateTime now);
    /// Here any one of the enabled VIP levels is enough.
    static bool IsCraftBoostEventAvailable(const Ref<Event>& event, DateTime now, VipLevels vip);
    static EventList GetCraftBoostEvents(EventList events, DateTime now, VipLevels vip);
    static EventList GetAppliedCraftBoostEvents(EventList craftBoostEvents, const PlayerExpanded& target,
                                                const Ref<Server::StaticBOUND_PLAYER_INFO>& boundInfo,
                                                const PlayerOvrCalculator& calculator);
    /// Of equal rates, the one that ends first.
    static Ref<Event> GetHighestApplyCraftBoostEvent(const EventList& craftBoostEvents, const PlayerExpanded& target,
                                                     DateTime now,
                                                     const Ref<Server::StaticBOUND_PLAYER_INFO>& boundInfo,
                                                     const PlayerOvrCalculator& calculator);
    /// Of equal rates, the first in the list.
    static Ref<Event> GetBestCraftBpProtectionEventInstance(const EventList& events, DateTime now, std::int64_t classId,
                                                            std::int64_t grade);
    static BpProtection GetBestCraftBpProtectionEvent(const EventList& events, DateTime now, std::int64_t classId,
                                                      std::int64_t grade);
};

} // namespace VEXO::Game
