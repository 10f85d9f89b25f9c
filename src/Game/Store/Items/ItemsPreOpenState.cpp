#include "Game/Store/Items/ItemsPreOpenState.h"

namespace VEXO::Game {

void ItemsPreOpenState::Store::OnActivated() {
    Register([](const CoachPackPreUseInfoUpdatedAction& action, ItemsPreOpenState& state) {
        state.CoachesPreUseInfo = action.Info ? *action.Info : std::vector<Ref<Server::SpecialCoach>>{};
    });
    Register([](const PlayerPackPreUseInfoUpdatedAction& action, ItemsPreOpenState& state) {
        state.PackPlayers = action.PackPlayers;
    });
    Register([](const TeamPackagePreUseInfoUpdatedAction& action, ItemsPreOpenState& state) {
        state.TeamPackagePlayers = action.TeamPackagePlayers;
    });
    Register([](const UpdateExpandedPlayersForPreOpenSelectionAction& action, ItemsPreOpenState& state) {
        state.ExpandedPlayersWithPrices = action.ExpandedPlayers;
    });
    Register([](const ClearPreUseInfoAction&, ItemsPreOpenState& state) {
        state.PackPlayers = nullptr;
        state.TeamPackagePlayers = nullptr;
        state.CoachesPreUseInfo = {};
        state.ExpandedPlayersWithPrices = {};
    });
}

} // namespace VEXO::Game
