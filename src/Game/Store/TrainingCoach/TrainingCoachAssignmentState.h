#pragma once

#include "Core/Store/BaseFlow.h"
#include "Core/Store/BaseStore.h"
#include "Engine/Tasks/Reactive.h"
#include "Game/Players/PlayerExpanded.h"
#include "Game/Rest/Api.h"
#include "Game/Teams/TeamModel.h"
#include "Server/TeamRecords.h"

#include <tuple>

namespace VEXO::Game {

/// The player of that squad is to get a coach, chosen under that tactic of the list's filter.
struct SetTrainingCoachAssignmentContextAction {
    Ref<PlayerExpanded> PlayerContext;
    Ref<TeamSquadData> SquadContext;
    Ref<Server::Tactic> TacticFilterContext;
};
struct ResetTrainingCoachAssignmentContextAction {};
struct TrainingCoachAssignAction {
    std::string TrainerId;
    std::string PlayerId;
    std::string SquadId;
};
/// The chosen coach takes the place of the player's present coach.
struct TrainingCoachSwapAction {
    std::string SrcTrainerId;
    std::string TargetTrainerId;
    std::string SquadId;
};
struct TrainingCoachUnAssignAction {
    std::string TrainerId;
    std::string PlayerId;
    std::string SquadId;
};
struct TrainingCoachUnAssignAllPlayersAction {
    std::string TrainerId;
};
/// The management popup reads its coach again.
struct TrainingCoachManagementPopupRefreshContextAction {};

/// An assignment under way: who is to get a coach, in which squad, under which tactic.
struct TrainingCoachAssignmentState : Core::Store::BaseState {
    class Store;

    Ref<PlayerExpanded> PlayerContext;
    Ref<TeamSquadData> SquadContext;
    Ref<Server::Tactic> TacticFilterContext;

    bool IsContextSet() const { return PlayerContext && SquadContext && TacticFilterContext; }
};

class TrainingCoachAssignmentState::Store final : public Core::Store::BaseStore<TrainingCoachAssignmentState> {
public:
    using Context = std::tuple<Ref<PlayerExpanded>, Ref<TeamSquadData>, Ref<Server::Tactic>>;

    /// Yields once all three are set, and again after every change while they are; a reset yields nothing.
    Observable<Context> SelectCoachAssignmentContext(CancellationToken token) const;

private:
    void OnActivated() override;
};

/// Sends the assignment requests; the server answers with the coaches and cards that changed. One goes at a time: while
/// a change is under way, or its lost answer is being looked into, another is not sent.
class TrainingCoachAssignmentFlow final : public Core::Store::BaseFlow {
private:
    Task<> Change(ApiTask<> change, std::function<bool()> isDone);
    std::string TraineeOf(const std::string& trainerId, const std::string& squadId) const;
    bool TrainsNobody(const std::string& trainerId) const;

    void OnActivated() override;
    void OnUnAssign(const TrainingCoachUnAssignAction& action);
    Task<TrainingCoachManagementPopupRefreshContextAction>
    OnUnAssignAllPlayers(TrainingCoachUnAssignAllPlayersAction action);
    ResetTrainingCoachAssignmentContextAction OnAssign(const TrainingCoachAssignAction& action);
    ResetTrainingCoachAssignmentContextAction OnSwap(const TrainingCoachSwapAction& action);

    bool _isChanging = false;
};

} // namespace VEXO::Game
