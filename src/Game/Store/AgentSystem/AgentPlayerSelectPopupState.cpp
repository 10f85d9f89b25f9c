/*
 * Keeps the state behind the player-select popups in step with their searches and filter, and
 * copies that filter back out into actions. The start of a filtered search lowers
 * `RefreshedPlayers`, and a ready answer raises it together with the new cards. The clear,
 * not-found and retry actions each empty the list and set `RetryGrade` to tell why it is empty. A
 * filter change replaces every part at once, so a caller that changes one part starts from a copy
 * of the rest.
 */
#include "Game/Store/AgentSystem/AgentPlayerSelectPopupState.h"

#include "Game/Store/Crafting/CraftingActions.h"

namespace VEXO::Game {

std::optional<std::vector<std::int64_t>> AgentPlayerSelectPopupState::ClassList() const {
    // None means any class and has to stay none: an empty set would become an empty list instead.
    if (!Classes)
        return std::nullopt;
    return std::vector<std::int64_t>(Classes->begin(), Classes->end());
}

std::optional<std::string> AgentPlayerSelectPopupState::FirstPlayerBasePrice() const {
    if (Players.empty())
        return std::nullopt;
    return Players.front()->BasePrice();
}

PlayerSelectPopupFilterChangedAction
PlayerSelectPopupFilterChangedAction::Of(const AgentPlayerSelectPopupState& state) {
    return {state.Classes, state.MinGrade,    state.MaxGrade,   state.MinOvr,
            state.MaxOvr,  state.MinOvrLimit, state.MaxOvrLimit};
}

PrepareFilteredAgentPlayerSelectPopupBuyDataAction
PrepareFilteredAgentPlayerSelectPopupBuyDataAction::Of(Ref<Server::RequestPlayerCondition> condition,
                                                       const AgentPlayerSelectPopupState& state) {
    // A bound that was not chosen goes out as its limit: with `MaxOvr` unset and `MaxOvrLimit`
    // 200, the search runs up to 200.
    return {std::move(condition), state.ClassList(),     state.MinGrade,
            state.MaxGrade,       state.MinOvrOrLimit(), state.MaxOvrOrLimit()};
}

void AgentPlayerSelectPopupState::Store::OnActivated() {
    using State = AgentPlayerSelectPopupState;
    Register([](const PlayerSelectPopupBuyDataReadyAction& action, State& state) {
        state.Players = action.Players;
        state.RefreshedPlayers = true;
    });
    Register([](const PlayerSelectPopupClearDataAction&, State& state) {
        state.Players.clear();
        state.RetryGrade = 0;
    });
    Register([](const PlayerSelectPopupBuyDataNotFoundAction&, State& state) {
        state.Players.clear();
        // Negative, so it cannot be taken for a grade to retry at, which is above 0.
        state.RetryGrade = State::NothingFound;
    });
    Register([](const PlayerSelectPopupBuyDataNeedRetryAction& action, State& state) {
        state.Players.clear();
        state.RetryGrade = action.RetryGrade;
    });
    Register([](const PlayerSelectPopupFilterChangedAction& action, State& state) {
        state.Classes = action.Classes;
        state.MinGrade = action.MinGrade;
        state.MaxGrade = action.MaxGrade;
        state.MinOvr = action.MinOvr;
        state.MaxOvr = action.MaxOvr;
        state.MinOvrLimit = action.MinOvrLimit;
        state.MaxOvrLimit = action.MaxOvrLimit;
        state.SetDirty(State::FilterSettingDataGroup);
    });
    Register([](const PrepareFilteredAgentPlayerSelectPopupBuyDataAction&, State& state) {
        state.RefreshedPlayers = false;
    });
    Register([](const CraftingPrepareFilteredPlayersAction&, State& state) { state.RefreshedPlayers = false; });
}

} // namespace VEXO::Game
