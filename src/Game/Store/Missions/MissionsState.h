#pragma once

#include "Core/Store/BaseStore.h"
#include "Game/ConstantData/CurrencyItemID.h"
#include "Server/MissionRecords.h"

namespace VEXO::Game {

/// The values of a mission's `Platform`.
namespace MissionPlatform {
inline constexpr std::int64_t Mobile = 0;
inline constexpr std::int64_t Several = 1;
inline constexpr std::int64_t Elsewhere = 2;
} // namespace MissionPlatform

/// The missions and the gauge that they fill. All progress is counted by the server.
struct MissionsState : Core::Store::BaseState {
    class Store;

    std::vector<Ref<Server::Mission>> Missions;
    /// The same by code; of two with one code, the later.
    OrderedMap<std::int64_t, Ref<Server::Mission>> MissionsDictionary;
    Ref<Server::MissionGauges> MissionGauge;
    /// Runs on below zero.
    TimeSpan ResetTimeLeft;
    /// The list is to be drawn anew. Each tick of the countdown clears it.
    bool ResetMissions = false;
    CurrencyItemID Currency = CurrencyItemID::VellCash;
};

class MissionsState::Store final : public Core::Store::BaseStore<MissionsState> {
    void OnActivated() override;
};

} // namespace VEXO::Game
