#pragma once

#include "Core/Store/BaseStore.h"
#include "Game/Handlers/Players/PlayersHandler.h"

namespace VEXO::Game {

/// Which of a card's conditions is shown: that for the club, or that for ranked matches.
struct PlayerConditionState : Core::Store::BaseState {
    class Store;

    Game::CurrentPlayerConditionContext CurrentPlayerConditionContext = CurrentPlayerConditionContext::Club;
};

class PlayerConditionState::Store final : public Core::Store::BaseStore<PlayerConditionState> {
    void OnActivated() override;
};

} // namespace VEXO::Game
