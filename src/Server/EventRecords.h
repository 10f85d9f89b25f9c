#pragma once

#include "Engine/Base/DateTime.h"
#include "Engine/Json/Record.h"
#include "Server/CommonRecords.h"
#include "Server/CraftRecords.h"

namespace VEXO::Server {

struct RetentionEvent_Opts {
    std::vector<std::string> Platform;
    static const Schema& Keys();
};

struct RetentionReward_VcRule {
    static const Schema& Keys();
};

struct RetentionReward_Rewarddata {
    std::vector<Ref<StaticRewardItem>> Staticitems;
    std::vector<Ref<DynamicRewardItem>> Randomitems;
    Ref<RetentionReward_VcRule> VcRule;
    static const Schema& Keys();
};

struct RetentionReward {
    std::int64_t Count = 0;
    Ref<RetentionReward_Rewarddata> Rewarddata;
    static const Schema& Keys();
};

/// The definition of an event.
struct RetentionEvent {
    std::int64_t Code = 0;
    DateTime StartAt;
    DateTime EndAt;
    std::optional<DateTime> VisibleAt;
    std::int64_t EventType = 0;
    std::string BurningStart;
    std::string BurningEnd;
    /// The days on which it runs; 0 is Sunday.
    std::vector<std::int64_t> Weekdays;
    std::optional<std::int64_t> Usertype;
    std::string Title;
    std::int64_t Status = 0;
    std::int64_t Order = 0;
    std::optional<std::int64_t> ResetWeekday;
    Ref<RetentionEvent_Opts> Opts;
    /// In ascending order of progress.
    std::vector<Ref<RetentionReward>> Reward;
    Ref<Server::CraftBoost> CraftBoost;
    /// Started, whatever `StartAt` says.
    bool IsForceOpen = false;
    Ref<Server::CraftBpProtection> CraftBpProtection;
    /// The first tier that is true is required; tiers from 200 on are mobile VIP levels.
    OrderedMap<std::string, bool> Vip;
    bool Pc = false;
    /// "daily" or "none": whether the uses of a craft boost are reset.
    std::string Refresh;
    static const Schema& Keys();
};

/// The user's progress in one event.
struct EventInstance {
    std::string Id;
    Ref<RetentionEvent> Meta;
    std::int64_t Count = 0;
    std::string UpdatedAt;
    /// A sign-in event's steps; false means that the step's reward was received.
    OrderedMap<std::string, bool> SigninStates;
    static const Schema& Keys();
};

} // namespace VEXO::Server
