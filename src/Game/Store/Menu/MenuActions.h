/*
 * Declares the messages by which screens and flows tell of tab changes, mode changes and finished
 * openings, most of them without data because their type says it all.
 */
#pragma once

#include "Game/ConstantData/MenuConstants.h"

namespace VEXO::Game {

struct ChangeMenuTabRequestedAction {
    Game::MenuTab MenuTab{};
};
// Sent when navigation to the requested tab did not succeed, so that the state returns to the
// previous one.
struct ChangeMenuTabRevertedAction {};
struct MenuShowTabAction {
    Game::MenuTab MenuTab{};
};

struct ChangeGameModeAction {
    Game::GameModeContext GameModeContext;
    // Shares its name with the getter of `LeavingManagerModeRankedAction`, and one handler in
    // `MenuFlow` serves both actions.
    Game::GameModeContext GetData() const { return GameModeContext; }
};
struct LeavingManagerModeRankedAction {
    // Leaving ranked play leads to the fantasy team mode, so the action needs no field.
    GameModeContext GetData() const { return {GameMode::FantasyTeam}; }
};
struct GameModeChangedAction {
    Game::GameModeContext GameModeContext;
};

struct GameModeSelectionScreenOpenedAction {};
struct FantasyTeamMainScreenOpenedAction {};
struct ClubTeamMainScreenOpenedAction {};
struct BottomMenuItemTabClickedAction {};
struct MainScreenNavigatedToItemsScreenAction {};

struct FantasyTeamMainMenuOpenAnimationFinished {};
struct ClubTeamMainMenuOpenAnimationFinished {};
struct ShopOpenAnimationFinished {};
struct TransferMarketOpenAnimationFinished {};
/// The management screen of the mode is left, scrolled this far down.
struct ManagementScreenLeftAction {
    Game::GameMode GameMode;
    float ScrollOffset;
};
struct ClubManagementOpenAnimationFinished {};
struct FantasyTeamManagementOpenAnimationFinished {};
struct InventoryOpenAnimationFinished {};
struct FantasyTeamMainMenuScreenUpdateFinished {};
struct ClubTeamMainMenuScreenUpdateFinished {};

} // namespace VEXO::Game
