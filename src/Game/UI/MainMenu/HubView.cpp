#include "Game/UI/MainMenu/HubView.h"

#include "Game/ConstantData/FeatureSetHandler.h"
#include "Game/Handlers/Teams/TeamsHandler.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Store/Account/AccountState.h"
#include "Game/Store/Menu/MenuActions.h"
#include "Game/Store/Menu/MenuState.h"
#include "Game/Store/UserInfo/UserInfoState.h"
#include "Game/UI/CommonComponents/CdnImage.h"

namespace VEXO::Game::UI::HubView {

using Core::ServiceLocator;
using Core::Store::StoreRegistry;

void OnGuardedClick(const Button& button, std::function<void()> listener) {
    button.OnClick([listener = std::move(listener)] {
        const auto& screens = ServiceLocator::Get<Core::UI::IScreenManager>();
        if (!screens.IsNavigating() && !screens.IsAnyPopupOpened())
            listener();
    });
}

void HideIfBlocked(const Node& entryPoint, const char* blockingFeatureId) {
    if (IsFeatureOn(blockingFeatureId))
        entryPoint.SetActive(false);
}

void RequestGameMode(GameMode mode) {
    ServiceLocator::Get<StoreRegistry>().Dispatch(ChangeGameModeAction{{.GameMode = mode}});
}

void BuildMainScreenAhead(int changesAhead) {
    auto& screens = ServiceLocator::Get<Core::UI::IScreenManager>();
    screens.BuildSharedSlicesAhead({ScreenNames::FantasyTeamMainScreen, ScreenNames::ClubTeamMainScreen}, changesAhead);
    const GameMode mode = ServiceLocator::Get<StoreRegistry>().GetState<MenuState>().GameMode;
    screens.BuildSharedSlicesAhead(
        {mode == GameMode::ClubTeam ? ScreenNames::ClubTeamMainScreen : ScreenNames::FantasyTeamMainScreen},
        changesAhead);
}

void ShowTeamLogo(CdnImage& image, const Ref<Server::Team>& team, TeamCrestSize size, TeamCrestBrightness brightness) {
    const auto& stores = ServiceLocator::Get<StoreRegistry>();
    const Ref<Server::Account> account = stores.GetState<AccountState>().Account;
    if (!team || !account)
        return;
    auto logo =
        TeamsHandler::GetTeamLogo(team, *account, stores.GetState<UserInfoState>().UserProfile, size, brightness);
    if (logo.RelativePath != image.RelativePath())
        image.SetSpriteAsync(std::move(logo)).Forget();
}

} // namespace VEXO::Game::UI::HubView
