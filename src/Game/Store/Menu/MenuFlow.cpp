/*
 * Navigates to the screen that belongs to the menu state's tab and mode, and reports back when a
 * tab change or a mode change does or does not go through.
 */
#include "Game/Store/Menu/MenuFlow.h"

#include "Core/UI/LoadingOverlayService.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Store/Menu/MenuState.h"

namespace VEXO::Game {
namespace {

const char* ScreenOf(MenuTab tab, GameMode mode) {
    const bool isClub = mode == GameMode::ClubTeam;
    switch (tab) {
    case MenuTab::Shop:
        return ScreenNames::ShopScreen;
    case MenuTab::Transfer:
        return ScreenNames::TransferMarketScreen;
    case MenuTab::Main:
        return isClub ? ScreenNames::ClubTeamMainScreen : ScreenNames::FantasyTeamMainScreen;
    case MenuTab::ClubManagement:
        return isClub ? ScreenNames::ClubManagementScreen : ScreenNames::FantasyManagementScreen;
    case MenuTab::Item:
        return ScreenNames::ItemScreen;
    }
    // Reached only by a value outside the cases above, which would otherwise leave the function
    // without a result.
    throw ArgumentError("Unhandled MenuTab enum value.");
}

} // namespace

void MenuFlow::OnActivated() {
    Register<ChangeMenuTabRequestedAction>(&MenuFlow::OnChangeMenuTabRequested);
    // The result is dropped, so unlike a requested tab, a shown one is not reverted when
    // navigation fails.
    Register<MenuShowTabAction>([this] { NavigateToActiveTab().Forget(); });
    Register<ChangeGameModeAction, LeavingManagerModeRankedAction>(&MenuFlow::OnChangeGameMode);
    Register(&MenuFlow::OnGameModeChanged);
}

// Takes no tab from the action: the target is read from `MenuState`, which must already hold the
// requested one.
Task<std::optional<ChangeMenuTabRevertedAction>> MenuFlow::OnChangeMenuTabRequested() {
    if (co_await NavigateToActiveTab())
        co_return std::nullopt;
    co_return ChangeMenuTabRevertedAction{};
}

std::optional<GameModeChangedAction> MenuFlow::OnChangeGameMode(const GameModeContext& context) const {
    // A change of mode during navigation is dropped, not queued, and the state keeps its mode.
    if (IsNavigating())
        return std::nullopt;
    return GameModeChangedAction{context};
}

void MenuFlow::OnGameModeChanged(const GameModeChangedAction& action) const {
    // On reentering a match, the mode changes without opening the menu's screen.
    if (!action.GameModeContext.ReenteringManagerMode)
        Core::UI::WithLoadingOverlay(NavigateToActiveTab()).Forget();
}

Task<bool> MenuFlow::NavigateToActiveTab() const {
    const auto& menu = GetState<MenuState>();
    return Screens().NavigateAwait(ScreenOf(menu.MenuTab, menu.GameMode), true);
}

} // namespace VEXO::Game
