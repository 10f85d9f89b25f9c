#pragma once

#include "Core/Store/BaseStore.h"
#include "Game/Handlers/TeamColor/TeamColorBoosting.h"

namespace VEXO::Game {

/// The colours have been parsed.
struct HandMadeCatchAllConditionsFilteredAction {
    HandMadeCatchAllConditions AlreadyHandMadeCatchAllConditions;
};

struct TeamColorsParsedAction {
    UnlockableTeamColors PlayerIdsToUnlockableTeamColors;
};
struct TeamInfoTeamColorsParsedAction : TeamColorsParsedAction {};
struct ManagerModeOpponentTeamColorsParsedAction : TeamColorsParsedAction {};

struct TeamColorHasExpiredAction {
    std::int64_t IdOfExpiredTeamColor = 0;
};
struct ExpiredTeamColorDeletedAction : TeamColorsParsedAction {};

/// The colours towards which the cards of one owner can count.
struct TeamColorBoostingCommonState : Core::Store::BaseState {
    /// Empty until the first result, and while there is no squad to filter against.
    UnlockableTeamColors PlayerIdsToUnlockableTeamColors;
    HandMadeCatchAllConditions AlreadyHandMadeCatchAllConditions;
};

/// A store of such a state, which takes its colours from `Results`.
template <class State, class... Results>
class TeamColorBoostingStore final : public Core::Store::BaseStore<State> {
    void OnActivated() override {
        this->template Register<Results...>([](const TeamColorsParsedAction& action, State& state) {
            state.PlayerIdsToUnlockableTeamColors = action.PlayerIdsToUnlockableTeamColors;
        });
        this->Register([](const HandMadeCatchAllConditionsFilteredAction& action, State& state) {
            state.AlreadyHandMadeCatchAllConditions = action.AlreadyHandMadeCatchAllConditions;
        });
    }
};

/// For the user's registered cards: a squad holds no other.
struct TeamColorBoostingState : TeamColorBoostingCommonState {
    using Store = TeamColorBoostingStore<TeamColorBoostingState, TeamColorsParsedAction, ExpiredTeamColorDeletedAction>;
};

/// For the team of another user that is being looked at.
struct TeamInfoTeamColorBoostingState : TeamColorBoostingCommonState {
    using Store = TeamColorBoostingStore<TeamInfoTeamColorBoostingState, TeamInfoTeamColorsParsedAction>;
};

struct ManagerModeOpponentTeamColorBoostingState : TeamColorBoostingCommonState {
    using Store =
        TeamColorBoostingStore<ManagerModeOpponentTeamColorBoostingState, ManagerModeOpponentTeamColorsParsedAction>;
};

/// The colours that the squad on screen earns.
struct TeamColorBoostingCommonDerivativeState : Core::Store::BaseState {
    CatchAllAssignment CatchAllConditionsIdsToTeamColorIds =
        TeamColorBoostingCalculator::CreateEmptyCatchAllDictionary();
    /// Null when there is nothing to show.
    Ref<Game::SimulatedTeamColorBoostData> SimulatedTeamColorBoostData;
};

/// For the user's squad with its unsaved edits. It keeps its values while new cards are still being filtered.
struct TeamColorBoostingDerivativeState : TeamColorBoostingCommonDerivativeState {
    class Store;
};

class TeamColorBoostingDerivativeState::Store final
    : public Core::Store::BaseDerivativeStore<TeamColorBoostingDerivativeState> {
    void OnActivated() override;
    void OnRawDataUpdated() override;

    Core::Inject<TeamColorBoostingCalculator> _teamColorBoostingCalculator;
    /// A swap that put a card on the pitch or took one off: the next simulation is handed on as a new record even
    /// where its colours are the same, since the cards that earn them are not.
    bool _isFieldPlayerSwap = false;
};

/// For the shown squad and tactic of another user.
struct TeamInfoTeamColorBoostingDerivativeState : TeamColorBoostingCommonDerivativeState {
    class Store;
};

class TeamInfoTeamColorBoostingDerivativeState::Store final
    : public Core::Store::BaseDerivativeStore<TeamInfoTeamColorBoostingDerivativeState> {
    void OnActivated() override;
    void OnRawDataUpdated() override;

    Core::Inject<TeamColorBoostingCalculator> _teamColorBoostingCalculator;
};

} // namespace VEXO::Game
