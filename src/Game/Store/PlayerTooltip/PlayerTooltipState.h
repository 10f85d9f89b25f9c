/*
 * Declares the state behind the card tooltip, the two actions that fill it, and the store and flow
 * that answer them. A request brings the card with its first choices; a confirmation brings new
 * choices for the same card.
 */
#pragma once

#include "Core/Store/BaseFlow.h"
#include "Core/Store/BaseStore.h"
#include "Game/Players/PlayerExpanded.h"

namespace VEXO::Game {

struct PlayerInfoTooltipPopupRequestedAction {
    Ref<Game::PlayerExpanded> PlayerExpanded;
    std::int64_t Grade = 0;
    std::int64_t Level = 0;
    // No value means no override, which is not the same as an override of 0.
    std::optional<std::int64_t> TeamColorBoostOverride;
};
struct PlayerInfoTooltipPopupConfirmedAction {
    std::string ServerPlayerId;
    std::int64_t SpId = 0;
    std::int64_t Grade = 0;
    std::int64_t Level = 0;
    std::optional<std::int64_t> TeamColorBoostOverride;
};

/// The small popup in which the user tries another grade, level or team-colour boost on a card.
struct PlayerTooltipState : Core::Store::BaseState {
    class Store;
    class Flow;

    Ref<Game::PlayerExpanded> PlayerExpanded;
    std::int64_t Grade = 0;
    // Comes from the `Level` of either action.
    std::int64_t AdaptationLevel = 0;
    std::optional<std::int64_t> TeamColorBoostOverride;
};

class PlayerTooltipState::Store final : public Core::Store::BaseStore<PlayerTooltipState> {
    void OnActivated() override;
};

class PlayerTooltipState::Flow final : public Core::Store::BaseFlow {
    void OnActivated() override;
};

} // namespace VEXO::Game
