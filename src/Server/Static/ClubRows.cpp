#include "Server/Static/ClubRows.h"

#include "Engine/Json/Record.h"

#include <algorithm>

namespace VEXO::Server {

VEXO_RECORD(StaticCLUBHOUSE_INFO, Key("supporters_unlock", &StaticCLUBHOUSE_INFO::SupportersUnlock),
            Key("intensive_training_unlock", &StaticCLUBHOUSE_INFO::IntensiveTrainingUnlock),
            Key("sponsor_mission_reset", &StaticCLUBHOUSE_INFO::SponsorMissionReset),
            Key("sponsor_mission_count", &StaticCLUBHOUSE_INFO::SponsorMissionCount),
            Key("sponsor_mission_price_type", &StaticCLUBHOUSE_INFO::SponsorMissionPriceType),
            Key("sponsor_mission_price", &StaticCLUBHOUSE_INFO::SponsorMissionPrice),
            Key("default_cheer", &StaticCLUBHOUSE_INFO::DefaultCheer),
            Key("intensive_training_daily_count", &StaticCLUBHOUSE_INFO::IntensiveTrainingDailyCount),
            Key("intensive_training_max", &StaticCLUBHOUSE_INFO::IntensiveTrainingMax),
            Key("intensive_training_max_stat", &StaticCLUBHOUSE_INFO::IntensiveTrainingMaxStat),
            Key("intensive_training_time", &StaticCLUBHOUSE_INFO::IntensiveTrainingTime),
            Key("intensive_training_price_type", &StaticCLUBHOUSE_INFO::IntensiveTrainingPriceType),
            Key("intensive_training_price", &StaticCLUBHOUSE_INFO::IntensiveTrainingPrice),
            Key("intensive_training_refunds", &StaticCLUBHOUSE_INFO::IntensiveTrainingRefunds),
            Key("tactical_training_unlock", &StaticCLUBHOUSE_INFO::TacticalTrainingUnlock),
            Key("tactical_training_refunds", &StaticCLUBHOUSE_INFO::TacticalTrainingRefunds))

VEXO_RECORD(StaticSTADIUM_BASIC_InfoOnLevels, Key("capacity", &StaticSTADIUM_BASIC_InfoOnLevels::Capacity),
            Key("ticket_price", &StaticSTADIUM_BASIC_InfoOnLevels::TicketPrice))

VEXO_RECORD(StaticSTADIUM_BASIC_NewStadiumRequirements,
            Key("accountlv", &StaticSTADIUM_BASIC_NewStadiumRequirements::Accountlv),
            Key("itemid", &StaticSTADIUM_BASIC_NewStadiumRequirements::Itemid),
            Key("item_count", &StaticSTADIUM_BASIC_NewStadiumRequirements::ItemCount))

VEXO_RECORD(StaticSTADIUM_BASIC, Key("stadium_name", &StaticSTADIUM_BASIC::StadiumName),
            Key("exposure", &StaticSTADIUM_BASIC::Exposure), Key("crowd_min", &StaticSTADIUM_BASIC::CrowdMin),
            Key("info_on_levels", &StaticSTADIUM_BASIC::InfoOnLevels),
            Key("new_stadium_requirements", &StaticSTADIUM_BASIC::NewStadiumRequirements))

VEXO_RECORD(StaticFAN_SATISFACTION_LV_MinMax, Key("min", &StaticFAN_SATISFACTION_LV_MinMax::Min),
            Key("max", &StaticFAN_SATISFACTION_LV_MinMax::Max), Key("name", &StaticFAN_SATISFACTION_LV_MinMax::Name),
            Key("lv", &StaticFAN_SATISFACTION_LV_MinMax::Lv))

VEXO_RECORD(StaticFAN_SATISFACTION_LV, Key("arr", &StaticFAN_SATISFACTION_LV::Arr),
            Key("max", &StaticFAN_SATISFACTION_LV::Max),
            Key("max_satisfaction", &StaticFAN_SATISFACTION_LV::MaxSatisfaction))

int StaticFAN_SATISFACTION_LV::LevelOf(std::int64_t satisfaction) const {
    std::int64_t level = 0;
    while (level + 1 < std::ssize(Arr) && Arr.at(level)->Max < satisfaction)
        ++level;
    return static_cast<int>(Max && Max->Lv ? std::min(level, *Max->Lv) : level);
}

float StaticFAN_SATISFACTION_LV::GaugeOf(std::int64_t satisfaction) const {
    // A table without bands shows an empty gauge, and one without the satisfaction that fills it fills by its bands.
    if (satisfaction == 0 || Arr.empty())
        return 0;
    if (MaxSatisfaction && satisfaction >= MaxSatisfaction->Value)
        return 1;
    const int level = LevelOf(satisfaction);
    const auto& band = *Arr.at(level);
    // One band alone is the whole gauge, and a band without width is full as soon as it is reached.
    const double topLevel = std::max<double>(Max && Max->Lv ? *Max->Lv : std::ssize(Arr) - 1, 1);
    const double lowest = band.Min;
    const double withinBand = band.Max > band.Min ? (satisfaction - lowest) / (band.Max - lowest) : 1;
    return static_cast<float>(std::clamp((level + withinBand) / topLevel, 0.0, 1.0));
}

VEXO_RECORD(StaticFAN_STATIC_VALUES, Key("possession_limit", &StaticFAN_STATIC_VALUES::PossessionLimit),
            Key("account_creation", &StaticFAN_STATIC_VALUES::AccountCreation),
            Key("fan_disappear", &StaticFAN_STATIC_VALUES::FanDisappear),
            Key("ticketincome_rule", &StaticFAN_STATIC_VALUES::TicketincomeRule),
            Key("fan_disappear_time", &StaticFAN_STATIC_VALUES::FanDisappearTime),
            Key("fan_disappear_satisfaction", &StaticFAN_STATIC_VALUES::FanDisappearSatisfaction))

VEXO_RECORD(StaticACCOUNTEXPFORCLIENT, Key("requiredExp", &StaticACCOUNTEXPFORCLIENT::Requiredexp))

} // namespace VEXO::Server
