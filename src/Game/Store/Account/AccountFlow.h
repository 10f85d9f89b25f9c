#pragma once

#include "Core/Store/BaseFlow.h"
#include "Game/Store/Account/AccountActions.h"

namespace VEXO::Game {

/// Keeps the account up to date and gives it its name. It also tells the user why a session ends against their will (a
/// ban, the server's order, a failed loading), and asks before the game quits.
class AccountFlow final : public Core::Store::BaseFlow {
    using AnyAction = Core::Store::AnyAction;

    void OnActivated() override;

    Task<AnyAction> OnValidateUserAccountNameRequested(ValidateUserAccountNameRequestedAction action);
    Task<AnyAction> OnCreateUserAccountNameRequested(CreateUserAccountNameRequestedAction action);
    std::string HeldName() const;
    /// On to the club, unless already on the way.
    AnyAction LeadOnWith(std::string name) const;
    Task<std::string> NameGiven();
    /// After a creation that may have been carried out: leads on once the reloaded account shows a name.
    Task<> LeadOnOnceTheNameIsFound();
    Task<AnyAction> OnApplicationQuitRequested();
    Task<AnyAction> OnRawBanUpdated(RawBanUpdatedAction action);
    Task<AnyAction> SignOutWithNotice(std::string description);

    /// Counts the checks of a name, so that a late answer to an earlier one is not taken for the last one's.
    int _nameCheckCount = 0;
};

} // namespace VEXO::Game
