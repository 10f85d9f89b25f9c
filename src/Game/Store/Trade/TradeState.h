#pragma once

#include "Core/Store/BaseStore.h"
#include "Game/Store/Trade/TradeActions.h"

namespace VEXO::Game {

/// The trade of surplus cards for a choice of rewards.
struct TradeState : Core::Store::BaseState {
    class Store;

    /// Whether trading is open, and which players are barred from it.
    Ref<Server::RecycleStatus> RecycleStatus;
};

class TradeState::Store final : public Core::Store::BaseStore<TradeState> {
    void OnActivated() override {
        Register([](const TradeStatusUpdatedAction& action, TradeState& state) {
            state.RecycleStatus = action.RecycleStatus;
        });
    }
};

} // namespace VEXO::Game
