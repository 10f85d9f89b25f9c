/*
 * Ties the mission and gauge records to their JSON keys. Reward data is described once and reached
 * from both sides: Mission and MissionGauges each list rewards, whose "rewardData" leads to
 * "staticitems". MissionGaugesReward_Rewarddata is only an alias of MissionReward_Rewarddata, so
 * it shares that table and must not get a second one.
 */
#include "Server/MissionRecords.h"

namespace VEXO::Server {

// The key "platform" occurs at two levels with different types. Here, inside "opts", it is a list
// of strings; directly in Mission it is an optional integer worked out from that list, so the two
// entries are not interchangeable.
VEXO_RECORD(MissionList_Opts, Key("platform", &MissionList_Opts::Platform))

VEXO_RECORD(MissionReward_Rewarddata, Key("staticitems", &MissionReward_Rewarddata::Staticitems))

VEXO_RECORD(MissionReward, Key("count", &MissionReward::Count), Key("rewardData", &MissionReward::Rewarddata))

VEXO_RECORD(Mission, Key("start_date", &Mission::StartDate), Key("end_date", &Mission::EndDate),
            Key("type", &Mission::Type), Key("itemcode", &Mission::Itemcode), Key("code", &Mission::Code),
            Key("max_count", &Mission::MaxCount), Key("match_type", &Mission::MatchType),
            Key("conditions", &Mission::Conditions), Key("point", &Mission::Point), Key("opts", &Mission::Opts),
            Key("completeState", &Mission::Completestate), Key("platform", &Mission::Platform),
            Key("count", &Mission::Count), Key("rewards", &Mission::Rewards))

VEXO_RECORD(MissionGaugesReward, Key("count", &MissionGaugesReward::Count),
            Key("rewardData", &MissionGaugesReward::Rewarddata))

VEXO_RECORD(MissionGauges, Key("start_date", &MissionGauges::StartDate), Key("end_date", &MissionGauges::EndDate),
            Key("mission_reset_time", &MissionGauges::MissionResetTime),
            Key("mission_reset_day", &MissionGauges::MissionResetDay),
            Key("mission_reset_date", &MissionGauges::MissionResetDate),
            Key("gauge_reset_interval", &MissionGauges::GaugeResetInterval),
            Key("mission_reset_interval", &MissionGauges::MissionResetInterval),
            Key("rewards", &MissionGauges::Rewards), Key("my_point", &MissionGauges::MyPoint),
            Key("previous_point", &MissionGauges::PreviousPoint))

} // namespace VEXO::Server
