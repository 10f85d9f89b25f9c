/*
 * Reducers keep the latest version record, the week's table and the lock flag, and the diff lookup
 * reads the first two together. The version reducer also notes whether the week changed, which the
 * flow uses to choose between waiting and postponing.
 */
#include "Game/Store/LivePerformance/LivePerformanceState.h"

#include "Game/Store/Matchup/MatchupActions.h"

namespace VEXO::Game {

namespace {

std::optional<std::string> VersionOf(const Ref<Server::LivePerformanceVersionClient>& week) {
    return week ? std::optional(week->CurrVer) : std::nullopt;
}

} // namespace

std::int64_t LivePerformanceState::GetLivePerformanceDiff(std::int64_t spid) const {
    if (!LpData || LpData->IsRosterUpdate || !LpStaticData)
        return 0;
    // Keys are decimal text, so spid 1234 is looked up as "1234". A row {3, -1} gives -1; a
    // missing or one-element row gives 0.
    const auto* form = LpStaticData->TryGet(std::to_string(spid));
    return form && form->size() >= 2 ? (*form)[1] : 0;
}

void LivePerformanceState::Store::OnActivated() {
    using State = LivePerformanceState;
    Register([](const LivePerformanceVersionClientAction& action, State& state) {
        // Compare before the assignment below, or the new record would be compared with itself.
        // Two null records also count as the same version.
        state.IsSameVersionWithLocal = VersionOf(action.Data) == VersionOf(state.LpData);
        state.LpData = action.Data;
    });
    Register([](const CheckLpVersionAction& action, State& state) { state.LpVersionData = action.Data; });
    Register([](const StaticLivePerformanceAction& action, State& state) { state.LpStaticData = action.Data; });
    Register(
        [](const LivePerformanceTableReadyAction& action, State& state) { state.IsLpTableReady = action.IsReady; });
    Register([](const LivePerformanceLockUpdateAction& action, State& state) { state.IsLock = action.IsLock; });
    Register<ManagerModeMatchRelayServerDisconnectedAction>([](State& state) { state.IsLock = false; });
}

} // namespace VEXO::Game
