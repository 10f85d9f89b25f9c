#include "Game/Store/Missions/MissionsState.h"

#include "Game/Store/Missions/MissionsActions.h"

namespace VEXO::Game {

namespace {

std::int64_t PlatformOf(const Server::Mission& mission) {
    if (!mission.Opts || mission.Opts->Platform.empty())
        return MissionPlatform::Elsewhere;
    if (mission.Opts->Platform.size() > 1)
        return MissionPlatform::Several;
    return mission.Opts->Platform.front() == "mobile" ? MissionPlatform::Mobile : MissionPlatform::Elsewhere;
}

void OnMissionsUpdated(const MissionsUpdatedAction& action, MissionsState& state) {
    state.Missions = action.Missions;
    // The lookup holds the missions of the last list only: a mission that the server has withdrawn leaves the view
    // with its list, rather than staying on with stale progress until the next sign-in.
    state.MissionsDictionary.clear();
    for (const auto& mission : state.Missions) {
        mission->Completestate = mission->Count >= mission->MaxCount ? 1 : 0;
        mission->Platform = PlatformOf(*mission);
        state.MissionsDictionary[mission->Code] = mission;
    }
    // A tick may have come between the request and this answer.
    state.ResetMissions = true;
}

} // namespace

void MissionsState::Store::OnActivated() {
    Register([](const MissionsRequestedAction& action, MissionsState& state) {
        state.ResetMissions = true;
        state.Currency = action.CurrencyType;
    });
    Register(&OnMissionsUpdated);
    Register([](const MissionGaugeUpdatedAction& action, MissionsState& state) {
        state.MissionGauge = action.MissionGauge;
    });
    Register([](const MissionTimerUpdatedAction& action, MissionsState& state) {
        state.ResetMissions = false;
        state.ResetTimeLeft = action.MissionResetTimeLeft;
    });
}

} // namespace VEXO::Game
