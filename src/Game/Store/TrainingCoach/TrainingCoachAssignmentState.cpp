#include "Game/Store/TrainingCoach/TrainingCoachAssignmentState.h"

#include "Core/UI/LoadingOverlayService.h"
#include "Engine/Base/ScopeExit.h"
#include "Game/Handlers/TrainingCoach/TrainingCoachHandler.h"
#include "Game/Rest/TrainingCoach/TrainingCoachApi.h"
#include "Game/Store/TrainingCoach/TrainingCoachState.h"

#include <algorithm>

namespace VEXO::Game {

namespace {

TrainingCoachApi& Api() {
    return Core::ServiceLocator::Get<TrainingCoachApi>();
}

} // namespace

// The three parts are set together, so a context is passed on only while all three are present: a player is never
// paired with the squad or tactic of an earlier context that a reset has ended.
Observable<TrainingCoachAssignmentState::Store::Context>
TrainingCoachAssignmentState::Store::SelectCoachAssignmentContext(CancellationToken token) const {
    return SelectReactive(
               [](const TrainingCoachAssignmentState& state) {
                   return Context{state.PlayerContext, state.SquadContext, state.TacticFilterContext};
               },
               std::move(token))
        .Where([](const Context& context) {
            return std::get<0>(context) && std::get<1>(context) && std::get<2>(context);
        });
}

void TrainingCoachAssignmentState::Store::OnActivated() {
    Register([](const SetTrainingCoachAssignmentContextAction& action, TrainingCoachAssignmentState& state) {
        state.PlayerContext = action.PlayerContext;
        state.SquadContext = action.SquadContext;
        state.TacticFilterContext = action.TacticFilterContext;
    });
    Register([](const ResetTrainingCoachAssignmentContextAction&, TrainingCoachAssignmentState& state) {
        state.PlayerContext = nullptr;
        state.SquadContext = nullptr;
        state.TacticFilterContext = nullptr;
    });
}

void TrainingCoachAssignmentFlow::OnActivated() {
    Register(&TrainingCoachAssignmentFlow::OnUnAssign);
    Register(&TrainingCoachAssignmentFlow::OnUnAssignAllPlayers);
    Register(&TrainingCoachAssignmentFlow::OnAssign);
    Register(&TrainingCoachAssignmentFlow::OnSwap);
}

/// The card that the coach trains in the squad, as the stores hold him; empty where he trains none there or is unknown.
std::string TrainingCoachAssignmentFlow::TraineeOf(const std::string& trainerId, const std::string& squadId) const {
    for (const auto& trainer : GetState<TrainingCoachState>().UnfilteredTrainers) {
        if (trainer->Id != trainerId)
            continue;
        return TrainingCoachHandler::GetTrainerAssignedPlayerId(*trainer, squadId).value_or(std::string());
    }
    return {};
}

bool TrainingCoachAssignmentFlow::TrainsNobody(const std::string& trainerId) const {
    return std::ranges::any_of(GetState<TrainingCoachState>().UnfilteredTrainers, [&](const auto& trainer) {
        return trainer->Id == trainerId && TrainingCoachHandler::IsReserveCoach(*trainer);
    });
}

Task<> TrainingCoachAssignmentFlow::Change(ApiTask<> change, std::function<bool()> isDone) {
    _isChanging = true;
    const ScopeExit done([this] { _isChanging = false; });
    const auto result = co_await Core::UI::WithLoadingOverlay(std::move(change));
    // The coaches that the reloads bring show the outcome, as the answer's would have.
    if (!result.IsSuccess && result.Error->MayHaveBeenCarriedOut())
        co_await FindOutWhetherCarriedOut(std::move(isDone), FlowCancellationToken());
}

void TrainingCoachAssignmentFlow::OnUnAssign(const TrainingCoachUnAssignAction& action) {
    if (_isChanging)
        return;
    Change(Api().UnAssignTrainer(action.TrainerId, action.SquadId, action.PlayerId), [this, action] {
        return TraineeOf(action.TrainerId, action.SquadId) != action.PlayerId;
    }).Forget();
}

Task<TrainingCoachManagementPopupRefreshContextAction>
TrainingCoachAssignmentFlow::OnUnAssignAllPlayers(TrainingCoachUnAssignAllPlayersAction action) {
    if (_isChanging)
        co_return TrainingCoachManagementPopupRefreshContextAction{};
    co_await Change(Api().UnAssignAllForTrainer(action.TrainerId),
                    [this, action] { return TrainsNobody(action.TrainerId); });
    co_return TrainingCoachManagementPopupRefreshContextAction{};
}

// A refused request leaves the server's records as they were, so the lists keep showing the old assignment once the
// error popup has said why.
ResetTrainingCoachAssignmentContextAction
TrainingCoachAssignmentFlow::OnAssign(const TrainingCoachAssignAction& action) {
    if (_isChanging)
        return {};
    Change(Api().AssignTrainer(action.TrainerId, action.SquadId, action.PlayerId), [this, action] {
        return TraineeOf(action.TrainerId, action.SquadId) == action.PlayerId;
    }).Forget();
    return {};
}

/// The chosen coach takes the card of the present one.
ResetTrainingCoachAssignmentContextAction TrainingCoachAssignmentFlow::OnSwap(const TrainingCoachSwapAction& action) {
    if (_isChanging)
        return {};
    const std::string card = TraineeOf(action.TargetTrainerId, action.SquadId);
    Change(Api().SwapTrainer(action.SrcTrainerId, action.TargetTrainerId, action.SquadId), [this, action, card] {
        return TraineeOf(action.SrcTrainerId, action.SquadId) == card;
    }).Forget();
    return {};
}

} // namespace VEXO::Game
