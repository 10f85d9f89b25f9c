/*
 * Requests the missions, counts down to their end and fetches the items that the gauge's rewards
 * refer to.
 */
#include "Game/Store/Missions/MissionsFlow.h"

#include "Game/Rest/MainMenu/MainMenuApi.h"
#include "Game/Rest/StaticData/StaticDataApiWrapper.h"
#include "Game/Store/Missions/MissionsState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/SyncTime/SyncTimeState.h"
#include "Server/ResourceEnums.h"

namespace VEXO::Game {

using Core::ServiceLocator;

void MissionsFlow::OnActivated() {
    ConnectToResource<MissionsUpdatedAction>(Server::ResourceEnums::Missions, &MissionsState::Missions);
    ConnectToResource<MissionGaugeUpdatedAction>(Server::ResourceEnums::MissionGauges, &MissionsState::MissionGauge);
    Register<MissionsRequestedAction>(&MissionsFlow::OnMissionsRequestedAction);
    Register(&MissionsFlow::OnMissionsUpdatedAction);
    Register(&MissionsFlow::OnMissionGaugeUpdated);
}

Task<> MissionsFlow::OnMissionsRequestedAction() {
    // Set before the request, so that the update it brings finds the flag and restarts the
    // countdown.
    _restartsCountdown = true;
    co_await ServiceLocator::Get<MissionsApi>().GetMissions();
}

void MissionsFlow::OnMissionsUpdatedAction(const MissionsUpdatedAction& action) {
    // Updates that nobody requested leave the running countdown alone. An empty list keeps the
    // flag, so the next filled one can still start it.
    if (action.Missions.empty() || !_restartsCountdown)
        return;
    _restartsCountdown = false;
    // The first mission's end stands for the whole list. Both times are converted to UTC, so a
    // difference in zone cannot shift the result.
    _timeLeft = action.Missions.front()->EndDate.ToUniversalTime() -
                GetStore<SyncTimeState::Store>().SynchronizedDate().ToUniversalTime();

    // The old ticker has to stop first, since two would both subtract from `_timeLeft` and double
    // its pace. A cancelled source stays cancelled, hence the new one.
    _countdown.Cancel();
    _countdown = {};
    const auto tick = [this]() -> Core::Store::AnyAction {
        _timeLeft -= 1_s;
        return MissionTimerUpdatedAction{_timeLeft};
    };
    Interval(1_s, tick, _countdown.Token());
}

void MissionsFlow::OnMissionGaugeUpdated(const MissionGaugeUpdatedAction& action) const {
    if (!action.MissionGauge)
        return;
    std::vector<std::string> itemCodes;
    for (const auto& reward : action.MissionGauge->Rewards) {
        // A reward may come without data, and then it adds no item codes.
        if (!reward->Rewarddata)
            continue;
        for (const auto& item : reward->Rewarddata->Staticitems)
            itemCodes.push_back(std::to_string(item->Itemcode));
    }
    ServiceLocator::Get<StaticDataApiWrapper>()
        .FetchStaticItems(GetState<StaticDataState>().Items, itemCodes, false, FlowCancellationToken())
        .Forget();
}

} // namespace VEXO::Game
