/*
 * Turns each account operation into one REST request on the shared provider and hands back its
 * result. Most methods pass the request to `GetResult`, which yields a task for the outcome; the
 * two name calls return an `ApiRequest` instead, which the caller can still adjust before sending.
 * The option setters all run through `SaveOption`, and the token refresh is the one call that may
 * answer without a request.
 */
#include "Game/Rest/Account/AccountApi.h"

#include "Game/GameConfig.h"

namespace VEXO::Game {
namespace {

// The option bodies are built from text, so a switch travels as the word and not as a JSON
// boolean.
std::string SwitchText(bool isOn) {
    return isOn ? "true" : "false";
}

} // namespace

ApiTask<> AccountApi::GetAccount(std::optional<ReadAhead> ahead) {
    return GetResult(SendGet("/account", ahead));
}

ApiTask<> AccountApi::ReloadAccount() {
    return GetResult(Provider().SendGetAsync("/account").WithErrorHandling(ErrorHandlingConfig::SuppressAll()));
}

ApiRequest<> AccountApi::ValidateUserAccountName(const Server::UserAccountNameRequest& data) {
    // Only a check of the name: the server keeps nothing of it.
    return As(Provider().SendPutAsync("/account/name", data).AsLookup());
}

ApiRequest<> AccountApi::CreateUserAccountName(const Server::UserAccountNameRequest& data) {
    return As(Provider().SendPostAsync("/account", data));
}

ApiTask<> AccountApi::GetMobileCash(std::optional<ReadAhead> ahead) {
    // Without `ahead` this is pushed; with it, `PushGet` takes the same way as `SendGet`, so that
    // the reply's records can be held.
    return GetResult(
        PushGet("/account/currency/mobilecash", ahead).WithErrorHandling(ErrorHandlingConfig::SuppressAll()));
}

ApiTask<Server::DwTokensResponse> AccountApi::DwTokenRefresh(const DorvaneInfo& partnerAccount) {
    if (Core::ServiceLocator::Get<GameConfig>().SDK == SDK::Dorvane) {
        const Server::TokenRefreshRequest body{.OpenId = partnerAccount.OpenId,
                                               .Openkey = partnerAccount.AccessToken,
                                               .Pf = partnerAccount.Pf,
                                               .PayToken = partnerAccount.PayToken,
                                               .Pfkey = partnerAccount.PfKey};
        return GetResult<Server::DwTokensResponse>(Provider().PushPutAsync("/v2/m/dw/tokens", body));
    }
    // The answer made up here still carries a reply with `Result` set, so a caller that reads
    // `Data` after a success needs no check of the edition.
    const auto reply = MakeRef<Server::DwTokensResponse>();
    reply->Result = true;
    return TaskFromResult(ApiResult<Server::DwTokensResponse>{.IsSuccess = true, .Data = reply});
}

ApiTask<> AccountApi::SaveTransferMarketNotification(bool value) {
    return SaveOption(Server::SaveOptionRequest::SavePushForTradeRequest(SwitchText(value)));
}

ApiTask<> AccountApi::SaveMatchEndNotification(bool value) {
    return SaveOption(Server::SaveOptionRequest::SavePushForMatchRequest(SwitchText(value)));
}

ApiTask<> AccountApi::SaveMiitLeaderboardExposure(bool value) {
    return SaveOption(Server::SaveOptionRequest::SaveInfoLeaderboard(SwitchText(value)));
}

ApiTask<> AccountApi::SaveMiitInfoExposure(bool value) {
    return SaveOption(Server::SaveOptionRequest::SaveInfoUser(SwitchText(value)));
}

ApiTask<> AccountApi::PutRosterUpdate() {
    return GetResult(Provider().SendPutAsync("/account/roster/update"));
}

ApiTask<> AccountApi::CompleteRoster() {
    return GetResult(Provider().SendPutAsync("/account/roster/confirm"));
}

ApiTask<> AccountApi::GetRosterReward() {
    return GetResult(Provider().SendGetAsync("/account/roster/reward"));
}

// The setters differ only in the factory that builds `body`; a new option needs a factory and a
// setter, not another path.
ApiTask<> AccountApi::SaveOption(const Server::SaveOptionRequest& body) {
    return GetResult(Provider().SendPostAsync("/account/option", body));
}

} // namespace VEXO::Game
