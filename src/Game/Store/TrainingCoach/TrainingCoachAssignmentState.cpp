#include "Game/Store/TrainingCoach/TrainingCoachAssignmentState.h"

#include "Core/UI/LoadingOverlayService.h"
#include "Game/Rest/TrainingCoach/TrainingCoachApi.h"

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

void TrainingCoachAssignmentFlow::OnUnAssign(const TrainingCoachUnAssignAction& action) {
    Core::UI::WithLoadingOverlay(Api().UnAssignTrainer(action.TrainerId, action.SquadId, action.PlayerId)).Forget();
}

Task<TrainingCoachManagementPopupRefreshContextAction>
TrainingCoachAssignmentFlow::OnUnAssignAllPlayers(TrainingCoachUnAssignAllPlayersAction action) {
    co_await Core::UI::WithLoadingOverlay(Api().UnAssignAllForTrainer(action.TrainerId));
    co_return TrainingCoachManagementPopupRefreshContextAction{};
}

// A refused request leaves the server's records as they were, so the lists keep showing the old assignment once the
// error popup has said why.
ResetTrainingCoachAssignmentContextAction
TrainingCoachAssignmentFlow::OnAssign(const TrainingCoachAssignAction& action) {
    Core::UI::WithLoadingOverlay(Api().AssignTrainer(action.TrainerId, action.SquadId, action.PlayerId)).Forget();
    return {};
}

ResetTrainingCoachAssignmentContextAction TrainingCoachAssignmentFlow::OnSwap(const TrainingCoachSwapAction& action) {
    Core::UI::WithLoadingOverlay(Api().SwapTrainer(action.SrcTrainerId, action.TargetTrainerId, action.SquadId))
        .Forget();
    return {};
}

} // namespace VEXO::Game
