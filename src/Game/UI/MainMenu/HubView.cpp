/*
 * Holds what the hub's views share: the guard on presses, the hiding of blocked entries, and the
 * preparation of a mode's main screen before it opens. Screens are built and crests fetched ahead
 * for the mode in `MenuState`, so a request for another mode first drops the crests fetched for
 * the old one. The functions keep no state of their own and look up the stores, screens and CDN
 * provider when called.
 */
#include "Game/UI/MainMenu/HubView.h"

#include "Core/Cdn/CdnProvider.h"
#include "Game/ConstantData/FeatureSetHandler.h"
#include "Game/Handlers/Teams/TeamsHandler.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Store/Account/AccountState.h"
#include "Game/Store/InGameClub/InGameClubState.h"
#include "Game/Store/Menu/MenuActions.h"
#include "Game/Store/Menu/MenuState.h"
#include "Game/Store/Team/TeamState.h"
#include "Game/Store/UserInfo/UserInfoState.h"
#include "Game/UI/CommonComponents/CdnImage.h"
#include "Server/ClubRecords.h"

namespace VEXO::Game::UI::HubView {

using Core::ServiceLocator;
using Core::Store::StoreRegistry;

void OnGuardedClick(const Button& button, std::function<void()> listener) {
    button.OnClick([listener = std::move(listener)] {
        // Looked up at each press, not when the listener is attached. A press that comes at the
        // wrong time is dropped, not kept for later.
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
    auto& stores = ServiceLocator::Get<StoreRegistry>();
    // Compared before the dispatch, while the store still holds the old mode. Choosing the same
    // mode again keeps its crests.
    if (mode != stores.GetState<MenuState>().GameMode)
        ForgetCrestsFetchedAhead();
    stores.Dispatch(ChangeGameModeAction{{.GameMode = mode}});
}

void BuildMainScreenAhead(int changesAhead) {
    auto& screens = ServiceLocator::Get<Core::UI::IScreenManager>();
    screens.BuildSharedSlicesAhead({ScreenNames::FantasyTeamMainScreen, ScreenNames::ClubTeamMainScreen}, changesAhead);
    // Any mode other than `ClubTeam`, `None` included, prepares the fantasy team's screen.
    const GameMode mode = ServiceLocator::Get<StoreRegistry>().GetState<MenuState>().GameMode;
    screens.BuildSharedSlicesAhead(
        {mode == GameMode::ClubTeam ? ScreenNames::ClubTeamMainScreen : ScreenNames::FantasyTeamMainScreen},
        changesAhead);
}

void ShowTeamLogo(CdnImage& image, const Ref<Server::Team>& team, TeamCrestSize size, TeamCrestBrightness brightness) {
    const auto& stores = ServiceLocator::Get<StoreRegistry>();
    const Ref<Server::Account> account = stores.GetState<AccountState>().Account;
    // With the team or the account missing, the image keeps what it shows.
    if (!team || !account)
        return;
    auto logo =
        TeamsHandler::GetTeamLogo(team, *account, stores.GetState<UserInfoState>().UserProfile, size, brightness);
    if (logo.RelativePath != image.RelativePath())
        image.SetSpriteAsync(std::move(logo)).Forget();
}

CdnSpriteTask GetWebClubLogo(const std::string& logo) {
    return CdnManager::GetClubSystemLogo(WebClubLogo.first, WebClubLogo.second, logo);
}

void FetchCrestsAhead() {
    const auto& stores = ServiceLocator::Get<StoreRegistry>();
    const Ref<Server::Account> account = stores.GetState<AccountState>().Account;
    const Ref<TeamExpanded> team = TeamsHandler::TryToRetrieveCurrentSelectedTeam(
        stores.GetState<TeamState>().Teams(), stores.GetState<MenuState>().GameMode);
    if (account && team) {
        const auto& profile = stores.GetState<UserInfoState>().UserProfile;
        // These must be the variants that the views ask for, or the fetched files go unused.
        for (const auto& [size, brightness] : {HeroCrest, BarCrest})
            TeamsHandler::GetTeamLogo(team->ServerTeam, *account, profile, size, brightness).FetchAhead();
    }
    // The main screens' web club button shows the user's own club.
    const Ref<Server::ClubDashboardInfo> club = stores.GetState<InGameClubState>().ClubDashboardInfo;
    // The same condition under which `WebClubButton` shows a club, so no logo is fetched for a
    // hidden button. It does not depend on the team above.
    if (club && !club->Name.empty() && !club->Logo.empty())
        GetWebClubLogo(club->Logo).FetchAhead();
}

void ForgetCrestsFetchedAhead() {
    ServiceLocator::Get<Core::Cdn::CdnProvider>().ForgetFetchedAhead();
}

} // namespace VEXO::Game::UI::HubView
