#pragma once

#include "Core/Store/StoreRegistry.h"
#include "Core/UI/IScreenManager.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Store/UserInfo/UserInfoActions.h"

#include <algorithm>
#include <string>
#include <vector>

namespace VEXO::Bench {

/// A screen that the hub leads to, and how the hub's button opens it.
struct TouredScreen {
    std::string Name;
    /// A strip of tabs, which opens the screen of its chosen tab over itself as soon as it is in: the strip alone may
    /// never be on top in a frame where it is ready for input.
    bool IsStrip = false;

    /// The profile is asked of its flow, which then navigates; every other button navigates itself.
    void Open() const {
        if (Name == Game::ScreenNames::UserInfoScreen) {
            Core::ServiceLocator::Get<Core::Store::StoreRegistry>().Dispatch(
                Game::UserInfoOpenRequestedAction{.IsMyInfo = true});
            return;
        }
        Core::ServiceLocator::Get<Core::UI::IScreenManager>().Navigate(Name);
    }

    /// Whether the screen is open and on top, or, for a strip, one of its tabs' screens is: they show its slice.
    bool IsOpen() const {
        const auto& screens = Core::ServiceLocator::Get<Core::UI::IScreenManager>();
        if (screens.GetTopScreenName() == Name)
            return true;
        const std::vector<std::string> slices = screens.CurrentSlices();
        return IsStrip && std::ranges::find(slices, Name) != slices.end();
    }

    /// The market, the items, the shop, the coaches, crafting and the agents' requests.
    bool IsEconomys() const {
        using namespace Game::ScreenNames;
        for (const char* economys : {TransferMarketScreen, ItemScreen, ShopScreen, TrainingCoachScreen,
                                     CraftingPreparationScreen, AgentSystemQuestListScreen})
            if (Name == economys)
                return true;
        return false;
    }
};

/// The screens that the hub leads to and that need nothing but the account to open, the economy's included.
inline const TouredScreen TouredScreens[] = {
    {Game::ScreenNames::SquadManagementScreen},
    {Game::ScreenNames::PlayerManagementScreen},
    {Game::ScreenNames::MatchTacticsScreen},
    {Game::ScreenNames::FantasyManagementScreen},
    {Game::ScreenNames::ManagerSelectionMainScreen},
    {Game::ScreenNames::ChallengesScreen},
    {Game::ScreenNames::SeasonInformationScreen},
    {Game::ScreenNames::SeasonRewardsScreen},
    {Game::ScreenNames::ManagerModeOwnerRankingScreen},
    {Game::ScreenNames::ManagerModeChampionRankingsScreen},
    {Game::ScreenNames::ClubTeamMainScreen},
    {Game::ScreenNames::ClubManagementScreen},
    {Game::ScreenNames::CrestsJerseysScreen},
    {Game::ScreenNames::GameModeSelectionScreen},
    {Game::ScreenNames::TransferMarketScreen},
    {Game::ScreenNames::ItemScreen},
    {Game::ScreenNames::ShopScreen, true},
    {Game::ScreenNames::TrainingCoachScreen},
    {Game::ScreenNames::CraftingPreparationScreen},
    {Game::ScreenNames::AgentSystemQuestListScreen},
    {Game::ScreenNames::UserInfoScreen},
};

} // namespace VEXO::Bench
