#pragma once

#include "Core/Store/BaseStore.h"
#include "Game/Store/Menu/MenuActions.h"

#include <map>

namespace VEXO::Game {

struct MenuState : Core::Store::BaseState {
    class Store;

    /// The tab whose screen is shown, or is about to be.
    Game::MenuTab MenuTab = MenuTab::Main;
    /// Where a refused tab request falls back to.
    Game::MenuTab PreviousMenuTab = MenuTab::Main;
    Game::GameMode GameMode = GameMode::FantasyTeam;
    /// How far down each mode's management screen was when it was left, to be shown there again.
    std::map<Game::GameMode, float> ManagementScrollOffsets;
};

class MenuState::Store final : public Core::Store::BaseStore<MenuState> {
public:
    Observable<Game::GameMode> SelectGameMode(CancellationToken token = {}) const;

private:
    void OnActivated() override;
};

} // namespace VEXO::Game
