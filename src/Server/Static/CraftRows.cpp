#include "Server/Static/CraftRows.h"

#include "Engine/Json/Record.h"

namespace VEXO::Server {

VEXO_RECORD(StaticPLAYERCRAFTREWARD, Key("target_grade", &StaticPLAYERCRAFTREWARD::TargetGrade),
            Key("ovr", &StaticPLAYERCRAFTREWARD::Ovr), Key("trait_slot", &StaticPLAYERCRAFTREWARD::TraitSlot),
            Key("skillmoves_lv", &StaticPLAYERCRAFTREWARD::SkillmovesLv),
            Key("intensive_training_stat_increase", &StaticPLAYERCRAFTREWARD::IntensiveTrainingStatIncrease))

VEXO_RECORD(StaticPLAYERCRAFTBASICFORCLIENT, Key("min_ovr0", &StaticPLAYERCRAFTBASICFORCLIENT::MinOvr0),
            Key("max_ovr0", &StaticPLAYERCRAFTBASICFORCLIENT::MaxOvr0),
            Key("restore_required_count0", &StaticPLAYERCRAFTBASICFORCLIENT::RestoreRequiredCount0),
            Key("critical_required_count0", &StaticPLAYERCRAFTBASICFORCLIENT::CriticalRequiredCount0),
            Key("min_ovr1", &StaticPLAYERCRAFTBASICFORCLIENT::MinOvr1),
            Key("max_ovr1", &StaticPLAYERCRAFTBASICFORCLIENT::MaxOvr1),
            Key("restore_required_count1", &StaticPLAYERCRAFTBASICFORCLIENT::RestoreRequiredCount1),
            Key("critical_required_count1", &StaticPLAYERCRAFTBASICFORCLIENT::CriticalRequiredCount1),
            Key("min_ovr2", &StaticPLAYERCRAFTBASICFORCLIENT::MinOvr2),
            Key("max_ovr2", &StaticPLAYERCRAFTBASICFORCLIENT::MaxOvr2),
            Key("restore_required_count2", &StaticPLAYERCRAFTBASICFORCLIENT::RestoreRequiredCount2),
            Key("critical_required_count2", &StaticPLAYERCRAFTBASICFORCLIENT::CriticalRequiredCount2),
            Key("min_ovr3", &StaticPLAYERCRAFTBASICFORCLIENT::MinOvr3),
            Key("max_ovr3", &StaticPLAYERCRAFTBASICFORCLIENT::MaxOvr3),
            Key("restore_required_count3", &StaticPLAYERCRAFTBASICFORCLIENT::RestoreRequiredCount3),
            Key("critical_required_count3", &StaticPLAYERCRAFTBASICFORCLIENT::CriticalRequiredCount3),
            Key("min_ovr4", &StaticPLAYERCRAFTBASICFORCLIENT::MinOvr4),
            Key("max_ovr4", &StaticPLAYERCRAFTBASICFORCLIENT::MaxOvr4),
            Key("restore_required_count4", &StaticPLAYERCRAFTBASICFORCLIENT::RestoreRequiredCount4),
            Key("critical_required_count4", &StaticPLAYERCRAFTBASICFORCLIENT::CriticalRequiredCount4),
            Key("min_ovr5", &StaticPLAYERCRAFTBASICFORCLIENT::MinOvr5),
            Key("max_ovr5", &StaticPLAYERCRAFTBASICFORCLIENT::MaxOvr5),
            Key("restore_required_count5", &StaticPLAYERCRAFTBASICFORCLIENT::RestoreRequiredCount5),
            Key("critical_required_count5", &StaticPLAYERCRAFTBASICFORCLIENT::CriticalRequiredCount5),
            Key("min_ovr6", &StaticPLAYERCRAFTBASICFORCLIENT::MinOvr6),
            Key("max_ovr6", &StaticPLAYERCRAFTBASICFORCLIENT::MaxOvr6),
            Key("restore_required_count6", &StaticPLAYERCRAFTBASICFORCLIENT::RestoreRequiredCount6),
            Key("critical_required_count6", &StaticPLAYERCRAFTBASICFORCLIENT::CriticalRequiredCount6),
            Key("min_ovr7", &StaticPLAYERCRAFTBASICFORCLIENT::MinOvr7),
            Key("max_ovr7", &StaticPLAYERCRAFTBASICFORCLIENT::MaxOvr7),
            Key("restore_required_count7", &StaticPLAYERCRAFTBASICFORCLIENT::RestoreRequiredCount7),
            Key("critical_required_count7", &StaticPLAYERCRAFTBASICFORCLIENT::CriticalRequiredCount7),
            Key("min_ovr8", &StaticPLAYERCRAFTBASICFORCLIENT::MinOvr8),
            Key("max_ovr8", &StaticPLAYERCRAFTBASICFORCLIENT::MaxOvr8),
            Key("restore_required_count8", &StaticPLAYERCRAFTBASICFORCLIENT::RestoreRequiredCount8),
            Key("critical_required_count8", &StaticPLAYERCRAFTBASICFORCLIENT::CriticalRequiredCount8),
            Key("min_ovr9", &StaticPLAYERCRAFTBASICFORCLIENT::MinOvr9),
            Key("max_ovr9", &StaticPLAYERCRAFTBASICFORCLIENT::MaxOvr9),
            Key("restore_required_count9", &StaticPLAYERCRAFTBASICFORCLIENT::RestoreRequiredCount9),
            Key("critical_required_count9", &StaticPLAYERCRAFTBASICFORCLIENT::CriticalRequiredCount9),
            Key("min_ovr10", &StaticPLAYERCRAFTBASICFORCLIENT::MinOvr10),
            Key("max_ovr10", &StaticPLAYERCRAFTBASICFORCLIENT::MaxOvr10),
            Key("restore_required_count10", &StaticPLAYERCRAFTBASICFORCLIENT::RestoreRequiredCount10),
            Key("critical_required_count10", &StaticPLAYERCRAFTBASICFORCLIENT::CriticalRequiredCount10),
            Key("min_ovr11", &StaticPLAYERCRAFTBASICFORCLIENT::MinOvr11),
            Key("max_ovr11", &StaticPLAYERCRAFTBASICFORCLIENT::MaxOvr11),
            Key("restore_required_count11", &StaticPLAYERCRAFTBASICFORCLIENT::RestoreRequiredCount11),
            Key("critical_required_count11", &StaticPLAYERCRAFTBASICFORCLIENT::CriticalRequiredCount11),
            Key("min_ovr12", &StaticPLAYERCRAFTBASICFORCLIENT::MinOvr12),
            Key("max_ovr12", &StaticPLAYERCRAFTBASICFORCLIENT::MaxOvr12),
            Key("restore_required_count12", &StaticPLAYERCRAFTBASICFORCLIENT::RestoreRequiredCount12),
            Key("critical_required_count12", &StaticPLAYERCRAFTBASICFORCLIENT::CriticalRequiredCount12),
            Key("min_ovr13", &StaticPLAYERCRAFTBASICFORCLIENT::MinOvr13),
            Key("max_ovr13", &StaticPLAYERCRAFTBASICFORCLIENT::MaxOvr13),
            Key("restore_required_count13", &StaticPLAYERCRAFTBASICFORCLIENT::RestoreRequiredCount13),
            Key("critical_required_count13", &StaticPLAYERCRAFTBASICFORCLIENT::CriticalRequiredCount13),
            Key("min_ovr14", &StaticPLAYERCRAFTBASICFORCLIENT::MinOvr14),
            Key("max_ovr14", &StaticPLAYERCRAFTBASICFORCLIENT::MaxOvr14),
            Key("restore_required_count14", &StaticPLAYERCRAFTBASICFORCLIENT::RestoreRequiredCount14),
            Key("critical_required_count14", &StaticPLAYERCRAFTBASICFORCLIENT::CriticalRequiredCount14),
            Key("min_ovr15", &StaticPLAYERCRAFTBASICFORCLIENT::MinOvr15),
            Key("max_ovr15", &StaticPLAYERCRAFTBASICFORCLIENT::MaxOvr15),
            Key("restore_required_count15", &StaticPLAYERCRAFTBASICFORCLIENT::RestoreRequiredCount15),
            Key("critical_required_count15", &StaticPLAYERCRAFTBASICFORCLIENT::CriticalRequiredCount15))

VEXO_RECORD(StaticPLAYERCRAFTSTATICVALUES_PlayercraftTrait,
            Key("max_slotcount", &StaticPLAYERCRAFTSTATICVALUES_PlayercraftTrait::MaxSlotcount))

VEXO_RECORD(StaticPLAYERCRAFTSTATICVALUES_Mpoint, Key("boost", &StaticPLAYERCRAFTSTATICVALUES_Mpoint::Boost),
            Key("boost_gauge_half", &StaticPLAYERCRAFTSTATICVALUES_Mpoint::BoostGaugeHalf),
            Key("boost_gauge_one", &StaticPLAYERCRAFTSTATICVALUES_Mpoint::BoostGaugeOne),
            Key("boost_gauge_two", &StaticPLAYERCRAFTSTATICVALUES_Mpoint::BoostGaugeTwo),
            Key("boost_gauge_three", &StaticPLAYERCRAFTSTATICVALUES_Mpoint::BoostGaugeThree),
            Key("boost_gauge_four", &StaticPLAYERCRAFTSTATICVALUES_Mpoint::BoostGaugeFour),
            Key("boost_gauge_five", &StaticPLAYERCRAFTSTATICVALUES_Mpoint::BoostGaugeFive),
            Key("boost_bonus_rate_max", &StaticPLAYERCRAFTSTATICVALUES_Mpoint::BoostBonusRateMax))

VEXO_RECORD(StaticPLAYERCRAFTSTATICVALUES_BoostEvent,
            Key("deadline_before_time", &StaticPLAYERCRAFTSTATICVALUES_BoostEvent::DeadlineBeforeTime))

VEXO_RECORD(StaticPLAYERCRAFTSTATICVALUES_Playercraft,
            Key("min_grade", &StaticPLAYERCRAFTSTATICVALUES_Playercraft::MinGrade),
            Key("max_grade", &StaticPLAYERCRAFTSTATICVALUES_Playercraft::MaxGrade),
            Key("min_critical_grade", &StaticPLAYERCRAFTSTATICVALUES_Playercraft::MinCriticalGrade),
            Key("max_critical_grade", &StaticPLAYERCRAFTSTATICVALUES_Playercraft::MaxCriticalGrade))

VEXO_RECORD(StaticPLAYERCRAFTSTATICVALUES, Key("playercraft_trait", &StaticPLAYERCRAFTSTATICVALUES::PlayercraftTrait),
            Key("mpoint", &StaticPLAYERCRAFTSTATICVALUES::Mpoint),
            Key("tpcraftlv_weight", &StaticPLAYERCRAFTSTATICVALUES::TpcraftlvWeight),
            Key("mpcraftlv_weight", &StaticPLAYERCRAFTSTATICVALUES::MpcraftlvWeight),
            Key("boost_event", &StaticPLAYERCRAFTSTATICVALUES::BoostEvent),
            Key("playercraft", &StaticPLAYERCRAFTSTATICVALUES::Playercraft))

VEXO_RECORD(StaticPLAYER_CRAFT_ICON, Key("targetGrade", &StaticPLAYER_CRAFT_ICON::Targetgrade),
            Key("color", &StaticPLAYER_CRAFT_ICON::Color), Key("number", &StaticPLAYER_CRAFT_ICON::Number))

} // namespace VEXO::Server
