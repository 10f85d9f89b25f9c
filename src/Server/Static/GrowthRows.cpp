#include "Server/Static/GrowthRows.h"

#include "Engine/Json/Record.h"

namespace VEXO::Server {

VEXO_RECORD(StaticPLAYER_GROWTH_Setting,
            Key("trait_attack_common_prop", &StaticPLAYER_GROWTH_Setting::TraitAttackCommonProp),
            Key("trait_defense_common_prop", &StaticPLAYER_GROWTH_Setting::TraitDefenseCommonProp),
            Key("trait_GK_prop", &StaticPLAYER_GROWTH_Setting::TraitGkProp),
            Key("training_coach_max", &StaticPLAYER_GROWTH_Setting::TrainingCoachMax),
            Key("headhunter_max", &StaticPLAYER_GROWTH_Setting::HeadhunterMax),
            Key("recruiting_time", &StaticPLAYER_GROWTH_Setting::RecruitingTime),
            Key("training_coach_recruit_just_CP", &StaticPLAYER_GROWTH_Setting::TrainingCoachRecruitJustCp),
            Key("training_coach_recruit_set_lv5_CP", &StaticPLAYER_GROWTH_Setting::TrainingCoachRecruitSetLv5Cp),
            Key("trait_start_max_lv", &StaticPLAYER_GROWTH_Setting::TraitStartMaxLv),
            Key("versus_trait_max_lv", &StaticPLAYER_GROWTH_Setting::VersusTraitMaxLv),
            Key("normal_trait_max_lv", &StaticPLAYER_GROWTH_Setting::NormalTraitMaxLv),
            Key("training_coach_recruit_set_lv5_grade", &StaticPLAYER_GROWTH_Setting::TrainingCoachRecruitSetLv5Grade),
            Key("training_coach_recruit_team_max_lv", &StaticPLAYER_GROWTH_Setting::TrainingCoachRecruitTeamMaxLv))

VEXO_RECORD(StaticPLAYER_GROWTH_RecruitCondition,
            Key("recruit_level", &StaticPLAYER_GROWTH_RecruitCondition::RecruitLevel),
            Key("coach1_grade", &StaticPLAYER_GROWTH_RecruitCondition::Coach1Grade),
            Key("coach2_grade", &StaticPLAYER_GROWTH_RecruitCondition::Coach2Grade),
            Key("coach2_prop", &StaticPLAYER_GROWTH_RecruitCondition::Coach2Prop),
            Key("recruit_level_price", &StaticPLAYER_GROWTH_RecruitCondition::RecruitLevelPrice))

VEXO_RECORD(StaticPLAYER_GROWTH_HiringCondition, Key("grade", &StaticPLAYER_GROWTH_HiringCondition::Grade),
            Key("trait_count", &StaticPLAYER_GROWTH_HiringCondition::TraitCount),
            Key("trait_max_level", &StaticPLAYER_GROWTH_HiringCondition::TraitMaxLevel),
            Key("cost_BP", &StaticPLAYER_GROWTH_HiringCondition::CostBp),
            Key("cost_CP", &StaticPLAYER_GROWTH_HiringCondition::CostCp),
            Key("versus_trait_max_level", &StaticPLAYER_GROWTH_HiringCondition::VersusTraitMaxLevel))

VEXO_RECORD(StaticPLAYER_GROWTH_GrowthCondition, Key("cost_BP", &StaticPLAYER_GROWTH_GrowthCondition::CostBp),
            Key("cost_CP", &StaticPLAYER_GROWTH_GrowthCondition::CostCp),
            Key("materials", &StaticPLAYER_GROWTH_GrowthCondition::Materials),
            Key("levelup_prob", &StaticPLAYER_GROWTH_GrowthCondition::LevelupProb))

VEXO_RECORD(StaticPLAYER_GROWTH_ChangeCondition, Key("grade", &StaticPLAYER_GROWTH_ChangeCondition::Grade),
            Key("cost_BP", &StaticPLAYER_GROWTH_ChangeCondition::CostBp),
            Key("cost_CP", &StaticPLAYER_GROWTH_ChangeCondition::CostCp))

VEXO_RECORD(StaticPLAYER_GROWTH, Key("setting", &StaticPLAYER_GROWTH::Setting),
            Key("recruit_condition", &StaticPLAYER_GROWTH::RecruitCondition),
            Key("hiring_condition", &StaticPLAYER_GROWTH::HiringCondition),
            Key("growth_condition", &StaticPLAYER_GROWTH::GrowthCondition),
            Key("change_condition", &StaticPLAYER_GROWTH::ChangeCondition))

VEXO_RECORD(StaticTRAININGCOACH_LIST, Key("id", &StaticTRAININGCOACH_LIST::Id),
            Key("icon_id", &StaticTRAININGCOACH_LIST::IconId), Key("is_special", &StaticTRAININGCOACH_LIST::IsSpecial))

VEXO_RECORD(StaticTRAININGCOACH_TRAITS, Key("trait_id", &StaticTRAININGCOACH_TRAITS::TraitId),
            Key("icon_id", &StaticTRAININGCOACH_TRAITS::IconId),
            Key("attribute_trait_Id", &StaticTRAININGCOACH_TRAITS::AttributeTraitId),
            Key("prop", &StaticTRAININGCOACH_TRAITS::Prop), Key("tendency", &StaticTRAININGCOACH_TRAITS::Tendency),
            Key("use", &StaticTRAININGCOACH_TRAITS::Use), Key("type", &StaticTRAININGCOACH_TRAITS::Type))

VEXO_RECORD(StaticPLAYERTRAIT, Key("trait_id", &StaticPLAYERTRAIT::TraitId),
            Key("trait_icon", &StaticPLAYERTRAIT::TraitIcon), Key("trait_name", &StaticPLAYERTRAIT::TraitName),
            Key("trait_desc", &StaticPLAYERTRAIT::TraitDesc), Key("only_AI", &StaticPLAYERTRAIT::OnlyAi),
            Key("category", &StaticPLAYERTRAIT::Category), Key("not_used", &StaticPLAYERTRAIT::NotUsed),
            Key("craft_R_FW", &StaticPLAYERTRAIT::CraftRFw), Key("craft_R_MF", &StaticPLAYERTRAIT::CraftRMf),
            Key("craft_R_DF", &StaticPLAYERTRAIT::CraftRDf), Key("craft_R_GK", &StaticPLAYERTRAIT::CraftRGk))

VEXO_RECORD(StaticPLAYEREXP_ADAPTATIONEXP, Key("accumulatedexp", &StaticPLAYEREXP_ADAPTATIONEXP::Accumulatedexp),
            Key("ovrboost", &StaticPLAYEREXP_ADAPTATIONEXP::Ovrboost))

} // namespace VEXO::Server
