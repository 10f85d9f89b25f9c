#pragma once

#include "Core/Store/BaseFlow.h"
#include "Core/Store/BaseStore.h"
#include "Game/Rest/Api.h"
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
/// clears the pick. A save whose answer was lost counts as made once the server is found to hold it.
class PlayerSwapFlow final : public Core::Store::BaseFlow {
    using AnyAction = Core::Store::AnyAction;

    void OnActivated() override;

    Task<AnyAction> OnPlayerSwapRequested(PlayerSwapRequestedAction action);
    Task<AnyAction> OnPlayerSwapConfirmed(PlayerSwapConfirmedAction action);
    Task<AnyAction> OnPlayerSimpleSwapConfirmed(PlayerSimpleSwapConfirmedAction action);
    /// Whether the save was made: after an answer that was lost, as the stores find out from the server. Meanwhile no
    /// other swap is taken.
    Task<bool> IsCarriedOut(ApiResult<> result, std::function<bool()> isCarriedOut);

    Core::Inject<TeamApi> _teamApi;
    Core::Inject<PlayerOvrCalculator> _calculator;
    bool _isFindingOut = false;
};

} // namespace VEXO::Game
