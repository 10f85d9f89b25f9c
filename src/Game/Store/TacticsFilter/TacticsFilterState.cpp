/*
 * Keeps a list of tactics and a chosen index, which the reducers store unchecked; the range is
 * checked when the selected tactic is read.
 */
#include "Game/Store/TacticsFilter/TacticsFilterState.h"

namespace VEXO::Game {

void TacticsFilterState::Store::OnActivated() {
    Register([](const SetTacticsAction& action, TacticsFilterState& state) {
        state.Tactics = action.Tactics;
        state.SelectedTacticIndex = action.SelectedTacticIndex;
    });
    Register([](const SetSelectedTacticAction& action, TacticsFilterState& state) {
        state.SelectedTacticIndex = action.TacticIndex;
    });
}

Observable<TacticList> TacticsFilterState::Store::SelectTactics(CancellationToken token) const {
    return SelectReactive(&TacticsFilterState::Tactics, std::move(token));
}

Observable<Ref<Server::Tactic>> TacticsFilterState::Store::SelectSelectedTactic(CancellationToken token) const {
    const auto selected = [](const TacticsFilterState& state) {
        const int index = state.SelectedTacticIndex;
        // With three tactics, index 2 gives the last one, while 3 or -1 gives null.
        // `SelectReactiveNotNull` holds the null back, so subscribers keep the tactic they had.
        return index >= 0 && index < std::ssize(state.Tactics) ? state.Tactics[index] : nullptr;
    };
    return SelectReactiveNotNull(selected, std::move(token));
}

} // namespace VEXO::Game
