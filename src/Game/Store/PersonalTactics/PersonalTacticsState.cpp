#include "Game/Store/PersonalTactics/PersonalTacticsState.h"

namespace VEXO::Game {

void PersonalTacticsState::Store::OnActivated() {
    Register<PersonalTacticsInitializedAction, PersonalTacticsResetAction>(
        [](const auto& action, PersonalTacticsState& state) {
            state.Positions = action.Positions;
            state.ModifiedStatus = false;
        });
    Register([](const PersonalTacticsUpdatedAction& action, PersonalTacticsState& state) {
        state.Positions = action.Positions;
        state.ModifiedStatus = true;
    });
}

} // namespace VEXO::Game
