/*
 * Carries account news to the store: fresh server records, and the checking and creating of an
 * account name, where each request is answered by a success or an error action, or by none if a
 * newer check has overtaken it.
 */
#pragma once

#include "Server/AccountRecords.h"
#include "Server/ShopRecords.h"

#include <string>
#include <vector>

namespace VEXO::Game {

enum class UserAccountNameCreationStatus { Default, Valid, Created, Censored, TooShort, TooLong, Reserved };

struct AccountUpdatedAction {
    Ref<Server::Account> Data;
};
struct MobileCashExpiryHistoryUpdatedAction {
    std::vector<Ref<Server::MobileCashExpiryHistory>> Data;
};
struct VellCashExpiryHistoryUpdatedAction {
    std::vector<Ref<Server::VELLCashExpiryHistory>> Data;
};
struct RawBanUpdatedAction {
    Ref<Server::RawBan> RawBan;
};

struct ValidateUserAccountNameRequestedAction {
    std::string UserAccountName;
};
struct ValidateUserAccountNameSuccessfulAction {};
struct ValidateUserAccountNameErrorAction {
    UserAccountNameCreationStatus ErrorType = UserAccountNameCreationStatus::Default;
};

struct CreateUserAccountNameRequestedAction {
    std::string UserAccountName;
};
struct CreateUserAccountNameSuccessfulAction {
    std::string UserAccountName;
};
// ErrorType Valid means the answer was lost: the name may be sent again.
struct CreateUserAccountNameErrorAction {
    UserAccountNameCreationStatus ErrorType = UserAccountNameCreationStatus::Default;
};

} // namespace VEXO::Game
