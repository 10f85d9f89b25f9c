#pragma once

#include "Game/ConstantData/CurrencyItemID.h"
#include "Server/MissionRecords.h"

namespace VEXO::Game {

struct MissionsRequestedAction {
    /// What the missions pay in this region.
    CurrencyItemID CurrencyType{};
};
struct MissionsUpdatedAction {
    std::vector<Ref<Server::Mission>> Missions;
};
struct MissionGaugeUpdatedAction {
    Ref<Server::MissionGauges> MissionGauge;
};
struct MissionTimerUpdatedAction {
    TimeSpan MissionResetTimeLeft;
};

} // namespace VEXO::Game
