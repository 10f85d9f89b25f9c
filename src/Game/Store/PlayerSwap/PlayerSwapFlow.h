#pragma once

#include "Core/Store/BaseFlow.h"
#include "Core/Store/BaseStore.h"
#include "Game/Store/PlayerSwap/PlayerSwapActions.h"

namespace VEXO::Game {

class PlayerOvrCalculator;
class TeamApi;

struct PlayerSwapState : Core::Store::BaseState {
    class Store;

    /// The card that was picked first.
    Ref<PlayerExpanded> PlayerToSwap;
    /// The last swap has been saved.
    bool IsSwapSuccessful = false;
};

class PlayerSwapState::Store final : public Core::Store::BaseStore<PlayerSwapState> {
    void OnActivated() override;
};

/// Checks a swap of two cards and saves it. A request that is refused leaves the first card picked; a save that fails
/// clears the pick.
class PlayerSwapFlow final : public Core::Store::BaseFlow {
    using AnyAction = Core::Store::AnyAction;

    void OnActivated() override;

    Task<AnyAction> OnPlayerSwapRequested(PlayerSwapRequestedAction action);
    Task<AnyAction> OnPlayerSwapConfirmed(PlayerSwapConfirmedAction action);
    Task<AnyAction> OnPlayerSimpleSwapConfirmed(PlayerSimpleSwapConfirmedAction action);

    Core::Inject<TeamApi> _teamApi;
    Core::Inject<PlayerOvrCalculator> _calculator;
};

} // namespace VEXO::Game
