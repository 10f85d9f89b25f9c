/*
 * Turns the account actions into changes of AccountState and offers parts of the account as
 * observables. OnActivated registers the handlers that write the state; the selectors only read
 * it. A request for a name check raises IsNameBeingChecked, and a verdict or a successful creation
 * lowers it again. Most reads of the account go through one helper that replaces a missing account
 * by an empty value, so they need no test of their own.
 */
#include "Game/Store/Account/AccountState.h"

namespace VEXO::Game {
namespace {

// Copies the member out of the account. Without an account it gives a value-initialized Member: an
// empty string, a null Ref, a zero number.
template <class Member>
Member MemberOfAccount(const AccountState& state, Member Server::Account::* member) {
    const Ref<Server::Account>& account = state.Account;
    return account ? (*account).*member : Member{};
}

void OnCreateUserAccountNameSuccessful(const CreateUserAccountNameSuccessfulAction& action, AccountState& state) {
    // A check that finds the account already named ends so.
    state.IsNameBeingChecked = false;
    // The flag above is lowered even without an account, but the name and the Created status need
    // one to belong to.
    if (!state.Account.Get())
        return;
    state.Account->Name = action.UserAccountName;
    state.NameCreationStatus = UserAccountNameCreationStatus::Created;
}

} // namespace

// Two things can be absent, the account and its currency record; both end in a default record, so
// callers may read its fields directly.
Server::RawAccount_Currency AccountState::Currency() const {
    const auto currency = MemberOfAccount(*this, &Server::Account::Currency);
    return currency ? *currency : Server::RawAccount_Currency{};
}

void AccountState::Store::OnActivated() {
    Register([](const AccountUpdatedAction& action, AccountState& state) { state.Account = action.Data; });
    Register([](const MobileCashExpiryHistoryUpdatedAction& action, AccountState& state) {
        state.MobileCashExpiryHistory = action.Data;
    });
    Register([](const VellCashExpiryHistoryUpdatedAction& action, AccountState& state) {
        state.VellCashExpiryHistory = action.Data;
    });
    Register<ValidateUserAccountNameRequestedAction>([](AccountState& state) { state.IsNameBeingChecked = true; });
    Register<ValidateUserAccountNameSuccessfulAction>([](AccountState& state) {
        state.NameCreationStatus = UserAccountNameCreationStatus::Valid;
        state.IsNameBeingChecked = false;
    });
    Register([](const ValidateUserAccountNameErrorAction& action, AccountState& state) {
        state.NameCreationStatus = action.ErrorType;
        state.IsNameBeingChecked = false;
    });
    // Leaves IsNameBeingChecked alone, since only a check raises it; the status alone carries the
    // failure.
    Register([](const CreateUserAccountNameErrorAction& action, AccountState& state) {
        state.NameCreationStatus = action.ErrorType;
    });
    Register(&OnCreateUserAccountNameSuccessful);
}

Observable<Ref<Server::Account>> AccountState::Store::SelectAccount(CancellationToken token) const {
    // Not distinct, unlike the other selectors: the name handler writes into the same account
    // object, which a comparison of references would take for unchanged.
    return SelectReactive([](const AccountState& state) { return state.Account.Get(); }, token);
}

Observable<std::string> AccountState::Store::SelectCurrencyBp(CancellationToken token) const {
    return SelectReactiveDistinct([](const AccountState& state) { return state.Currency().Money; }, token);
}

Observable<std::int64_t> AccountState::Store::SelectCurrencyMc(CancellationToken token) const {
    return SelectReactiveDistinct([](const AccountState& state) { return state.Currency().Mobilecash; }, token);
}

Observable<std::int64_t> AccountState::Store::SelectCurrencyCp(CancellationToken token) const {
    return SelectReactiveDistinct([](const AccountState& state) { return state.Currency().CoachingPoint; }, token);
}

Observable<std::int64_t> AccountState::Store::SelectFansSatisfaction(CancellationToken token) const {
    return SelectReactiveDistinct(
        [](const AccountState& state) {
            // Without an account the helper yields a null Fan, so one test covers both a missing
            // account and a missing record.
            const auto fan = MemberOfAccount(state, &Server::Account::Fan);
            return fan ? fan->Satisfaction : 0;
        },
        token);
}

Observable<Ref<Server::LevelInfo>> AccountState::Store::SelectLevelInfo(CancellationToken token) const {
    return SelectReactiveDistinct(
        [](const AccountState& state) { return MemberOfAccount(state, &Server::Account::Levelinfo); }, token);
}

Observable<std::string> AccountState::Store::SelectAccountName(CancellationToken token) const {
    return SelectReactiveDistinct(
        [](const AccountState& state) { return MemberOfAccount(state, &Server::Account::Name); }, token);
}

} // namespace VEXO::Game
