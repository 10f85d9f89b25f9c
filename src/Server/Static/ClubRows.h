#pragma once

#include "Server/Static/StaticValues.h"

namespace VEXO::Server {

struct StaticCLUBHOUSE_INFO {
    Ref<StaticValue<std::int64_t>> SupportersUnlock;
    Ref<StaticValue<std::int64_t>> IntensiveTrainingUnlock;
    Ref<StaticValue<std::int64_t>> SponsorMissionReset;
    Ref<StaticValue<std::int64_t>> SponsorMissionCount;
    Ref<StaticValue<std::string>> SponsorMissionPriceType;
    Ref<StaticValue<std::int64_t>> SponsorMissionPrice;
    Ref<StaticValue<std::int64_t>> DefaultCheer;
    Ref<StaticValue<std::int64_t>> IntensiveTrainingDailyCount;
    Ref<StaticValue<std::int64_t>> IntensiveTrainingMax;
    Ref<StaticValue<std::int64_t>> IntensiveTrainingMaxStat;
    /// In seconds.
    Ref<StaticValue<std::int64_t>> IntensiveTrainingTime;
    Ref<StaticValue<std::string>> IntensiveTrainingPriceType;
    Ref<StaticValue<std::int64_t>> IntensiveTrainingPrice;
    Ref<StaticValue<double>> IntensiveTrainingRefunds;
    Ref<StaticValue<std::int64_t>> TacticalTrainingUnlock;
    Ref<StaticValue<double>> TacticalTrainingRefunds;
    static const Schema& Keys();
};

struct StaticSTADIUM_BASIC_InfoOnLevels {
    std::int64_t Capacity = 0;
    std::int64_t TicketPrice = 0;
    static const Schema& Keys();
};

struct StaticSTADIUM_BASIC_NewStadiumRequirements {
    std::optional<std::int64_t> Accountlv;
    std::optional<std::int64_t> Itemid;
    std::optional<std::int64_t> ItemCount;
    static const Schema& Keys();
};

struct StaticSTADIUM_BASIC {
    std::string StadiumName;
    bool Exposure = false;
    std::int64_t CrowdMin = 0;
    /// One entry for each level, in order.
    std::vector<Ref<StaticSTADIUM_BASIC_InfoOnLevels>> InfoOnLevels;
    Ref<StaticSTADIUM_BASIC_NewStadiumRequirements> NewStadiumRequirements;
    static const Schema& Keys();
};

struct StaticFAN_SATISFACTION_LV_MinMax {
    std::int64_t Min = 0;
    std::int64_t Max = 0;
    std::string Name;
    std::optional<std::int64_t> Lv;
    static const Schema& Keys();
};

struct StaticFAN_SATISFACTION_LV {
    std::vector<Ref<StaticFAN_SATISFACTION_LV_MinMax>> Arr;
    Ref<StaticFAN_SATISFACTION_LV_MinMax> Max;
    Ref<StaticValue<std::int64_t>> MaxSatisfaction;

    /// The index of the band that holds this satisfaction.
    int LevelOf(std::int64_t satisfaction) const;
    /// How full the gauge is, from 0 to 1.
    float GaugeOf(std::int64_t satisfaction) const;

    static const Schema& Keys();
};

struct StaticFAN_STATIC_VALUES {
    Ref<StaticValue<std::int64_t>> PossessionLimit;
    Ref<StaticValue<std::int64_t>> AccountCreation;
    Ref<StaticValue<std::int64_t>> FanDisappear;
    Ref<StaticValue<std::int64_t>> TicketincomeRule;
    Ref<StaticValue<std::int64_t>> FanDisappearTime;
    Ref<StaticValue<std::int64_t>> FanDisappearSatisfaction;
    static const Schema& Keys();
};

/// An account level, keyed by its number.
struct StaticACCOUNTEXPFORCLIENT {
    std::int64_t Requiredexp = 0;
    static const Schema& Keys();
};

} // namespace VEXO::Server
