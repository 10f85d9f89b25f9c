#include "Game/Store/Menu/MenuFlow.h"
#include "Core/Store/StoreRegistry.h"
#include "Core/UI/LoadingOverlayService.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Store/Menu/MenuActions.h"
#include "Game/Store/Menu/MenuState.h"
#include "tests/Support/EngineTest.h"
#include "tests/Support/FakeScreenManager.h"

namespace VEXO::Game {
namespace {

using Core::ServiceLocator;

class MenuFlowTest : public Tests::EngineTest {
protected:
    MenuFlowTest() {
        ServiceLocator::Emplace<Core::UI::LoadingOverlayService>();
        registry.RegisterStores<MenuState>();
        registry.RegisterFlows<MenuFlow>();
    }
    ~MenuFlowTest() override { registry.UnregisterAll(); }

    template <class Action>
    void Do(Action action) {
        registry.Dispatch(std::move(action));
        Step(2);
    }

    const MenuState& Menu() const { return registry.GetState<MenuState>(); }

    Tests::FakeScreenManager& screens = Tests::FakeScreenManager::Install();
    Core::Store::StoreRegistry& registry = ServiceLocator::Emplace<Core::Store::StoreRegistry>();
};

/// A refused tab falls back to the tab that its own request left, whatever moved the tab before it.
TEST_F(MenuFlowTest, ARefusedTabFallsBackToTheTabItsRequestLeft) {
    screens.AppendBlockedScreens({ScreenNames::ShopScreen});
    const struct {
        const char* Name;
        std::function<void()> Before;
        MenuTab FallsBackTo;
    } cases[] = {
        {"from home", [] {}, MenuTab::Main},
        {"after a tab shown without a request", [&] { Do(MenuShowTabAction{MenuTab::Transfer}); }, MenuTab::Transfer},
        {"after the items were reached from elsewhere", [&] { Do(MainScreenNavigatedToItemsScreenAction{}); },
         MenuTab::Item},
    };
    for (const auto& [name, before, fallsBackTo] : cases) {
        Do(ChangeMenuTabRequestedAction{MenuTab::Main});
        before();
        screens.Requests.clear();
        Do(ChangeMenuTabRequestedAction{MenuTab::Shop});
        EXPECT_EQ(screens.Requests, std::vector<std::string>{ScreenNames::ShopScreen}) << name;
        EXPECT_EQ(Menu().MenuTab, fallsBackTo) << name;
    }

    // A tab that opens stays, and the next refusal falls back to it.
    Do(ChangeMenuTabRequestedAction{MenuTab::ClubManagement});
    EXPECT_EQ(Menu().MenuTab, MenuTab::ClubManagement);
    EXPECT_EQ(screens.Requests.back(), ScreenNames::FantasyManagementScreen);
    Do(ChangeMenuTabRequestedAction{MenuTab::Shop});
    EXPECT_EQ(Menu().MenuTab, MenuTab::ClubManagement);
}

/// Going back into a running ranked match changes the mode without leaving for its screen; a mode asked for while a
/// screen is still changing is let go; any other change opens the active tab of the new mode.
TEST_F(MenuFlowTest, AModeChangeOpensItsTabUnlessAMatchIsReenteredOrTheScreenIsChanging) {
    Do(ChangeGameModeAction{{GameMode::ClubTeam, /*ReenteringManagerMode=*/true}});
    EXPECT_EQ(Menu().GameMode, GameMode::ClubTeam);
    EXPECT_TRUE(screens.Requests.empty());

    screens.IsBusy = true;
    Do(ChangeGameModeAction{{GameMode::FantasyTeam}});
    EXPECT_EQ(Menu().GameMode, GameMode::ClubTeam);
    EXPECT_TRUE(screens.Requests.empty());

    screens.IsBusy = false;
    Do(ChangeGameModeAction{{GameMode::FantasyTeam}});
    EXPECT_EQ(Menu().GameMode, GameMode::FantasyTeam);
    EXPECT_EQ(screens.Requests, std::vector<std::string>{ScreenNames::FantasyTeamMainScreen});
}

} // namespace
} // namespace VEXO::Game
