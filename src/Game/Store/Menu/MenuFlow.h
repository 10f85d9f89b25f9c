#pragma once

#include "Core/Store/BaseFlow.h"
#include "Game/Store/Menu/MenuActions.h"

namespace VEXO::Game {

/// Turns every change of tab or mode into navigation to the screen of the active tab in the active mode.
class MenuFlow final : public Core::Store::BaseFlow {
    void OnActivated() override;

    Task<std::optional<ChangeMenuTabRevertedAction>> OnChangeMenuTabRequested();
    std::optional<GameModeChangedAction> OnChangeGameMode(const GameModeContext& context) const;
    void OnGameModeChanged(const GameModeChangedAction& action) const;
    Task<bool> NavigateToActiveTab() const;
};

} // namespace VEXO::Game
