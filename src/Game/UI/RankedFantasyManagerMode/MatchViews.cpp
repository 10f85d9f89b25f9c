/*
 * Answers small questions that several match screens share, about sides, names, logos and
 * remaining plays, and closes popups for them. The functions hold no state; they read their
 * arguments or look up services at each call.
 */
#include "Game/UI/RankedFantasyManagerMode/MatchViews.h"

#include "Core/Store/StoreRegistry.h"
#include "Core/UI/IScreenManager.h"
#include "Engine/Tasks/Waits.h"
#include "Game/Localization/Localization.h"
#include "Game/Store/Account/AccountState.h"
#include "Server/MatchRecords.h"

namespace VEXO::Game::UI {

using Core::ServiceLocator;

bool IsUserAtHome(const Ref<Server::Match>& match) {
    const Ref<Server::Account> account =
        ServiceLocator::Get<Core::Store::StoreRegistry>().GetState<AccountState>().Account;
    // A missing account also gives false, so callers who read false as "plays away" must check for
    // the account first.
    return account && match && match->Home && match->Home->IsPlayedBy(account->Id);
}

std::optional<std::int64_t> PlaysLeft(const Ref<Server::Account>& account) {
    // Absent means unknown, which differs from a count of 0.
    if (!account || !account->ManagerMode || !account->ManagerMode->Mobile)
        return std::nullopt;
    return account->ManagerMode->Mobile->PlayCount;
}

std::string SideName(const Server::MatchSide& side) {
    if (side.Accounts.empty())
        return ServiceLocator::Get<Localization>().GetTeamName(side.Teamid).value_or("");
    return side.Accounts.front()->Name;
}

CdnSpriteTask SideLogo(const Server::MatchSide& side, TeamCrestSize size) {
    const auto owner = side.Accounts.empty() ? nullptr : side.Accounts.front();
    // The club logo needs both the owner's choice and a club; an unset choice counts as no.
    if (owner && owner->UseClubSystemLogo.value_or(false) && owner->ClubSystem)
        return CdnManager::GetClubSystemLogo(size, TeamCrestBrightness::Dark, owner->ClubSystem->Logo);
    return CdnManager::GetTeamCrest(size, TeamCrestBrightness::Dark, side.Crestcode);
}

Task<> CloseAllPopups(CancellationToken token) {
    auto& screens = ServiceLocator::Get<Core::UI::IScreenManager>();
    while (screens.IsAnyPopupOpened()) {
        // A refusal comes at once, and nothing can change before the next frame.
        if (!co_await screens.NavigateBackAwait())
            co_await NextFrame(token);
        // NavigateBackAwait takes no token, so cancellation is checked after every step, also
        // after a successful one.
        token.ThrowIfCancellationRequested();
    }
}

} // namespace VEXO::Game::UI
