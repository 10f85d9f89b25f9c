#pragma once

#include "Core/Store/BaseFlow.h"
#include "Core/Utils/TaskLock.h"
#include "Game/Rest/Api.h"
#include "Game/Store/Players/PlayersState.h"

#include <set>
#include <variant>

namespace VEXO::Game {

class INotificationManager;
class IntensiveTrainingTracker;
class PlayerApi;
class PlayersSqlApi;
class TeamApi;
class TransferApi;
struct CardReading;
struct LivePerformanceTableReadyAction;

/// Keeps the user's cards in step with the server and the week's form, and moves them into and out of the registry.
class PlayersFlow final : public Core::Store::BaseFlow {
    using AnyAction = Core::Store::AnyAction;

    void OnActivated() override;
    void InitializeRuntimeState() override;
    void InitializeRuntimeBehaviour() override;

    /// One expansion runs at a time. What was read `ahead` serves only its first try.
    Task<PlayersUpdatedAction> Expand(ServerPlayerList players, std::optional<CardReading> ahead);
    Task<AnyAction> OnLivePerformanceTableReady(LivePerformanceTableReadyAction action);
    /// Builds again only the cards whose form differs from their row's in the weekly table; nothing when none does.
    Task<std::optional<PlayersUpdatedAction>> ApplyWeeklyForm();
    Task<UpdatedPlayerBasePriceAction> RefreshBasePrices();
    /// A request that a newer one overtakes ends in nothing.
    Task<AnyAction> LoadPicturedClubs(std::vector<std::int64_t> spids);

    void TrackIntensiveTraining(const PlayersUpdatedAction& action);
    /// Builds the index of the new list of cards on a worker, ahead of the screens that look a squad's cards up in it.
    void IndexCards();
    void CheckIntensiveTraining();

    Task<AnyAction> OnRegisterRequested(RegisterPlayerRequestedAction action);
    Task<AnyAction> OnUnregisterRequested(UnregisterPlayerRequestedAction action);
    Task<AnyAction> OnUnregisterConfirmed(UnregisterPlayerConfirmedAction action);
    /// After a failed move of a card between the registered and the reserve: whether the server made it all the same,
    /// its answer lost, as the reloads show.
    Task<bool> IsMovedAfterAll(ApiResult<> result, std::string cardId, std::string state);
    Task<AnyAction> ReplaceInSquads(Ref<PlayerExpanded> player, std::string currentSquadId);

    const PlayersState& Players() const { return GetState<PlayersState>(); }

    Core::TaskLock<std::monostate> _expandingLock;
    Ref<IntensiveTrainingTracker> _trainingTracker;
    int _picturedClubRequests = 0;

    Core::Inject<PlayerApi> _playerApi;
    Core::Inject<PlayersSqlApi> _playersSqlApi;
    Core::Inject<TeamApi> _teamApi;
    Core::Inject<TransferApi> _transferApi;
    Core::Inject<INotificationManager> _notifications;
    /// The cards whose move between the registered and the reserve is under way or in doubt: another tap on one of
    /// them meanwhile does nothing.
    std::set<std::string> _cardsMoving;
};

} // namespace VEXO::Game
