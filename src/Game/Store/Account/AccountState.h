#pragma once

#include "Core/Store/BaseStore.h"
#include "Game/Store/Account/AccountActions.h"

namespace VEXO::Game {

/// The signed-in user's account, as the server last sent it. It is there from the first step of the loading on.
struct AccountState : Core::Store::BaseState {
    class Store;

    static constexpr auto DataGroupAccount = "Account";
    static constexpr auto DataGroupRawBan = "RawBan";

    std::vector<Ref<Server::MobileCashExpiryHistory>> MobileCashExpiryHistory;
    std::vector<Ref<Server::VELLCashExpiryHistory>> VellCashExpiryHistory;
    UserAccountNameCreationStatus NameCreationStatus = UserAccountNameCreationStatus::Default;
    /// A name was sent for checking and its verdict has not come back yet.
    bool IsNameBeingChecked = false;
    DataGroup<Ref<Server::Account>> Account{this, DataGroupAccount};
    DataGroup<Ref<Server::RawBan>> RawBan{this, DataGroupRawBan};

    /// The balances; all empty without an account.
    Server::RawAccount_Currency Currency() const;
};

/// The selectors give an empty value while there is no account. All but the first pass on changes only.
class AccountState::Store final : public Core::Store::BaseStore<AccountState> {
public:
    Observable<Ref<Server::Account>> SelectAccount(CancellationToken token = {}) const;
    /// In decimal digits.
    Observable<std::string> SelectCurrencyBp(CancellationToken token = {}) const;
    Observable<std::int64_t> SelectCurrencyMc(CancellationToken token = {}) const;
    Observable<std::int64_t> SelectCurrencyCp(CancellationToken token = {}) const;
    Observable<std::int64_t> SelectFansSatisfaction(CancellationToken token = {}) const;
    Observable<Ref<Server::LevelInfo>> SelectLevelInfo(CancellationToken token = {}) const;
    Observable<std::string> SelectAccountName(CancellationToken token = {}) const;

private:
    void OnActivated() override;
};

} // namespace VEXO::Game
