#pragma once

#include "Server/Static/StaticValues.h"

namespace VEXO::Server {

struct StaticPLAYER_GROWTH_Setting {
    std::int64_t TraitAttackCommonProp = 0;
    std::int64_t TraitDefenseCommonProp = 0;
    std::int64_t TraitGkProp = 0;
    std::int64_t TrainingCoachMax = 0;
    std::int64_t HeadhunterMax = 0;
    std::int64_t RecruitingTime = 0;
    std::int64_t TrainingCoachRecruitJustCp = 0;
    std::int64_t TrainingCoachRecruitSetLv5Cp = 0;
    std::int64_t TraitStartMaxLv = 0;
    std::int64_t VersusTraitMaxLv = 0;
    std::int64_t NormalTraitMaxLv = 0;
    std::int64_t TrainingCoachRecruitSetLv5Grade = 0;
    std::int64_t TrainingCoachRecruitTeamMaxLv = 0;
    static const Schema& Keys();
};

struct StaticPLAYER_GROWTH_RecruitCondition {
    std::int64_t RecruitLevel = 0;
    std::int64_t Coach1Grade = 0;
    std::optional<std::int64_t> Coach2Grade;
    std::optional<std::int64_t> Coach2Prop;
    std::string RecruitLevelPrice;
    static const Schema& Keys();
};

struct StaticPLAYER_GROWTH_HiringCondition {
    std::int64_t Grade = 0;
    std::int64_t TraitCount = 0;
    /// For traits of type 1; all others take `VersusTraitMaxLevel`.
    std::int64_t TraitMaxLevel = 0;
    std::int64_t CostBp = 0;
    std::int64_t CostCp = 0;
    std::int64_t VersusTraitMaxLevel = 0;
    static const Schema& Keys();
};

/// The cost of reaching one trait level.
struct StaticPLAYER_GROWTH_GrowthCondition {
    std::int64_t CostBp = 0;
    std::int64_t CostCp = 0;
    std::vector<Ref<StaticItemCount>> Materials;
    std::int64_t LevelupProb = 0;
    static const Schema& Keys();
};

struct StaticPLAYER_GROWTH_ChangeCondition {
    std::int64_t Grade = 0;
    std::int64_t CostBp = 0;
    std::int64_t CostCp = 0;
    static const Schema& Keys();
};

/// The training coaches' rules. Recruiting is keyed by team level, hiring by coach grade, growth by trait level.
struct StaticPLAYER_GROWTH {
    Ref<StaticPLAYER_GROWTH_Setting> Setting;
    StaticRows<StaticPLAYER_GROWTH_RecruitCondition> RecruitCondition;
    StaticRows<StaticPLAYER_GROWTH_HiringCondition> HiringCondition;
    StaticRows<StaticPLAYER_GROWTH_GrowthCondition> GrowthCondition;
    StaticRows<StaticPLAYER_GROWTH_ChangeCondition> ChangeCondition;
    static const Schema& Keys();
};

struct StaticTRAININGCOACH_LIST {
    std::int64_t Id = 0;
    std::string IconId;
    bool IsSpecial = false;
    static const Schema& Keys();
};

struct StaticTRAININGCOACH_TRAITS {
    std::int64_t TraitId = 0;
    std::string IconId;
    std::string AttributeTraitId;
    std::int64_t Prop = 0;
    std::int64_t Tendency = 0;
    bool Use = false;
    std::int64_t Type = 0;
    static const Schema& Keys();
};

/// A player trait. Lists and searches leave out those that are `OnlyAi` or `NotUsed`.
struct StaticPLAYERTRAIT {
    std::int64_t TraitId = 0;
    std::string TraitIcon;
    std::string TraitName;
    std::string TraitDesc;
    bool OnlyAi = false;
    std::int64_t Category = 0;
    bool NotUsed = false;
    bool CraftRFw = false;
    bool CraftRMf = false;
    bool CraftRDf = false;
    bool CraftRGk = false;
    static const Schema& Keys();
};

/// A player level, keyed by its number.
struct StaticPLAYEREXP_ADAPTATIONEXP {
    std::int64_t Accumulatedexp = 0;
    std::int64_t Ovrboost = 0;
    static const Schema& Keys();
};

} // namespace VEXO::Server
