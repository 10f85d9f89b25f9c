#pragma once

#include "Server/Static/StaticValues.h"

namespace VEXO::Server {

/// What a card gains at one grade. The keys run from "0" without gaps, in order.
struct StaticPLAYERCRAFTREWARD {
    std::int64_t TargetGrade = 0;
    std::int64_t Ovr = 0;
    std::int64_t TraitSlot = 0;
    std::int64_t SkillmovesLv = 0;
    std::int64_t IntensiveTrainingStatIncrease = 0;
    static const Schema& Keys();
};

/// The craft figures of the steps 0 to 15.
struct StaticPLAYERCRAFTBASICFORCLIENT {
    std::int64_t MinOvr0 = 0;
    std::int64_t MaxOvr0 = 0;
    std::int64_t RestoreRequiredCount0 = 0;
    std::int64_t CriticalRequiredCount0 = 0;
    std::int64_t MinOvr1 = 0;
    std::int64_t MaxOvr1 = 0;
    std::int64_t RestoreRequiredCount1 = 0;
    std::int64_t CriticalRequiredCount1 = 0;
    std::int64_t MinOvr2 = 0;
    std::int64_t MaxOvr2 = 0;
    std::int64_t RestoreRequiredCount2 = 0;
    std::int64_t CriticalRequiredCount2 = 0;
    std::int64_t MinOvr3 = 0;
    std::int64_t MaxOvr3 = 0;
    std::int64_t RestoreRequiredCount3 = 0;
    std::int64_t CriticalRequiredCount3 = 0;
    std::int64_t MinOvr4 = 0;
    std::int64_t MaxOvr4 = 0;
    std::int64_t RestoreRequiredCount4 = 0;
    std::int64_t CriticalRequiredCount4 = 0;
    std::int64_t MinOvr5 = 0;
    std::int64_t MaxOvr5 = 0;
    std::int64_t RestoreRequiredCount5 = 0;
    std::int64_t CriticalRequiredCount5 = 0;
    std::int64_t MinOvr6 = 0;
    std::int64_t MaxOvr6 = 0;
    std::int64_t RestoreRequiredCount6 = 0;
    std::int64_t CriticalRequiredCount6 = 0;
    std::int64_t MinOvr7 = 0;
    std::int64_t MaxOvr7 = 0;
    std::int64_t RestoreRequiredCount7 = 0;
    std::int64_t CriticalRequiredCount7 = 0;
    std::int64_t MinOvr8 = 0;
    std::int64_t MaxOvr8 = 0;
    std::int64_t RestoreRequiredCount8 = 0;
    std::int64_t CriticalRequiredCount8 = 0;
    std::int64_t MinOvr9 = 0;
    std::int64_t MaxOvr9 = 0;
    std::int64_t RestoreRequiredCount9 = 0;
    std::int64_t CriticalRequiredCount9 = 0;
    std::int64_t MinOvr10 = 0;
    std::int64_t MaxOvr10 = 0;
    std::int64_t RestoreRequiredCount10 = 0;
    std::int64_t CriticalRequiredCount10 = 0;
    std::int64_t MinOvr11 = 0;
    std::int64_t MaxOvr11 = 0;
    std::int64_t RestoreRequiredCount11 = 0;
    std::int64_t CriticalRequiredCount11 = 0;
    std::int64_t MinOvr12 = 0;
    std::int64_t MaxOvr12 = 0;
    std::int64_t RestoreRequiredCount12 = 0;
    std::int64_t CriticalRequiredCount12 = 0;
    std::int64_t MinOvr13 = 0;
    std::int64_t MaxOvr13 = 0;
    std::int64_t RestoreRequiredCount13 = 0;
    std::int64_t CriticalRequiredCount13 = 0;
    std::int64_t MinOvr14 = 0;
    std::int64_t MaxOvr14 = 0;
    std::int64_t RestoreRequiredCount14 = 0;
    std::int64_t CriticalRequiredCount14 = 0;
    std::int64_t MinOvr15 = 0;
    std::int64_t MaxOvr15 = 0;
    std::int64_t RestoreRequiredCount15 = 0;
    std::int64_t CriticalRequiredCount15 = 0;
    static const Schema& Keys();
};

struct StaticPLAYERCRAFTSTATICVALUES_PlayercraftTrait {
    std::int64_t MaxSlotcount = 0;
    static const Schema& Keys();
};

struct StaticPLAYERCRAFTSTATICVALUES_Mpoint {
    std::string Boost;
    std::int64_t BoostGaugeHalf = 0;
    std::int64_t BoostGaugeOne = 0;
    std::int64_t BoostGaugeTwo = 0;
    std::int64_t BoostGaugeThree = 0;
    std::int64_t BoostGaugeFour = 0;
    std::int64_t BoostGaugeFive = 0;
    std::int64_t BoostBonusRateMax = 0;
    static const Schema& Keys();
};

struct StaticPLAYERCRAFTSTATICVALUES_BoostEvent {
    std::int64_t DeadlineBeforeTime = 0;
    static const Schema& Keys();
};

struct StaticPLAYERCRAFTSTATICVALUES_Playercraft {
    std::int64_t MinGrade = 0;
    std::int64_t MaxGrade = 0;
    std::int64_t MinCriticalGrade = 0;
    std::int64_t MaxCriticalGrade = 0;
    static const Schema& Keys();
};

struct StaticPLAYERCRAFTSTATICVALUES {
    Ref<StaticPLAYERCRAFTSTATICVALUES_PlayercraftTrait> PlayercraftTrait;
    Ref<StaticPLAYERCRAFTSTATICVALUES_Mpoint> Mpoint;
    /// The weight of a material card by its season; 1 when the season is not listed.
    OrderedMap<std::string, std::int64_t> TpcraftlvWeight;
    OrderedMap<std::string, std::int64_t> MpcraftlvWeight;
    Ref<StaticPLAYERCRAFTSTATICVALUES_BoostEvent> BoostEvent;
    Ref<StaticPLAYERCRAFTSTATICVALUES_Playercraft> Playercraft;
    static const Schema& Keys();
};

struct StaticPLAYER_CRAFT_ICON {
    std::int64_t Targetgrade = 0;
    std::string Color;
    /// The image is "Craft" and this, or "Craft1".
    std::optional<std::string> Number;
    static const Schema& Keys();
};

} // namespace VEXO::Server
