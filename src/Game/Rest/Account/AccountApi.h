#pragma once

#include "Game/PublisherAccountInfo.h"
#include "Game/Rest/Api.h"
#include "Server/AccountRecords.h"
#include "Server/LoginRecords.h"

namespace VEXO::Game {

/// The account, its options and the roster update. What changes arrives as the resource `Account`.
class AccountApi final : public BaseApi {
public:
    ApiTask<> GetAccount(std::optional<ReadAhead> ahead = {});
    /// The same, without telling the user of a failure: what the account holds after a request whose outcome is
    /// unknown. It goes out at once, beside the queue: a reload of a server that answers nothing must hold none of the
    /// user's requests behind it, and one that answers gives the account as it stands after every request that it has
    /// carried out.
    ApiTask<> ReloadAccount();
    /// Checks a name without taking it.
    ApiRequest<> ValidateUserAccountName(const Server::UserAccountNameRequest& data);
    ApiRequest<> CreateUserAccountName(const Server::UserAccountNameRequest& data);
    /// Fails silently.
    ApiTask<> GetMobileCash(std::optional<ReadAhead> ahead = {});
    /// Only the Dorvane edition has a payment token, refreshed with the partner account of the login; any other
    /// succeeds at once, with zone 0 and without a request.
    ApiTask<Server::DwTokensResponse> DwTokenRefresh(const DorvaneInfo& partnerAccount);

    ApiTask<> SaveTransferMarketNotification(bool value);
    ApiTask<> SaveMatchEndNotification(bool value);
    ApiTask<> SaveMiitLeaderboardExposure(bool value);
    ApiTask<> SaveMiitInfoExposure(bool value);

    ApiTask<> PutRosterUpdate();
    ApiTask<> CompleteRoster();
    ApiTask<> GetRosterReward();

private:
    static ApiTask<> SaveOption(const Server::SaveOptionRequest& body);
};

} // namespace VEXO::Game
