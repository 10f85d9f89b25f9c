#pragma once

#include "Engine/Base/DateTime.h"
#include "Engine/Json/Record.h"
#include "Server/CommonRecords.h"

namespace VEXO::Server {

struct MissionList_Opts {
    std::vector<std::string> Platform;
    static const Schema& Keys();
};

struct MissionReward_Rewarddata {
    std::vector<Ref<StaticRewardItem>> Staticitems;
    static const Schema& Keys();
};
using MissionGaugesReward_Rewarddata = MissionReward_Rewarddata;

struct MissionReward {
    std::optional<std::int64_t> Count;
    Ref<MissionReward_Rewarddata> Rewarddata;
    static const Schema& Keys();
};

struct Mission {
    DateTime StartDate;
    DateTime EndDate;
    std::int64_t Type = 0;
    std::int64_t Itemcode = 0;
    std::int64_t Code = 0;
    std::int64_t MaxCount = 0;
    std::string MatchType;
    Json Conditions;
    std::int64_t Point = 0;
    Ref<MissionList_Opts> Opts;
    /// Set on receipt: 1 once `Count` has reached `MaxCount`, else 0.
    std::optional<std::int64_t> Completestate;
    /// Set on receipt from `Opts`: 0 mobile, 1 mobile and PC, 2 PC.
    std::optional<std::int64_t> Platform;
    std::int64_t Count = 0;
    std::vector<Ref<MissionReward>> Rewards;
    static const Schema& Keys();
};

struct MissionGaugesReward {
    std::optional<std::int64_t> Count;
    Ref<MissionGaugesReward_Rewarddata> Rewarddata;
    static const Schema& Keys();
};

/// The gauge that missions fill. An interval is 0 for daily, 1 for weekly and 2 for monthly.
struct MissionGauges {
    std::optional<DateTime> StartDate;
    std::optional<DateTime> EndDate;
    /// HHMM.
    std::string MissionResetTime;
    /// 0 is Sunday.
    std::optional<std::int64_t> MissionResetDay;
    std::optional<std::int64_t> MissionResetDate;
    std::optional<std::int64_t> GaugeResetInterval;
    std::optional<std::int64_t> MissionResetInterval;
    /// In ascending order of points.
    std::vector<Ref<MissionGaugesReward>> Rewards;
    std::optional<std::int64_t> MyPoint;
    std::optional<std::int64_t> PreviousPoint;
    static const Schema& Keys();
};

} // namespace VEXO::Server
