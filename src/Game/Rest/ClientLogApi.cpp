/*
 * Builds small JSON records about match state, login and billing, and posts them to a log server
 * through a `RestClient` of its own rather than the shared provider. Each public logging method
 * puts a record together and ends in `SendLog`, the one place that touches the network.
 * `Initialize` has to run first, since it supplies both the connection and the version that
 * `DescribeClient` writes into records. The uploads share one cancellation source, which `Dispose`
 * and the destructor cancel.
 */
#include "Game/Rest/ClientLogApi.h"

#include "Core/Utils/PlatformUtil.h"

namespace VEXO::Game {

void ClientLogApi::Initialize(const std::string& ip, int port, const std::string& protocol, std::string clientVersion,
                              int clientVersionCode) {
    // The version is stored here because `DescribeClient` reads it for each record; a second call
    // replaces the version and the client together.
    _clientVersion = std::move(clientVersion);
    _clientVersionCode = clientVersionCode;
    _client = MakeRef<Core::Rest::RestClient>(fmt::format("{}://{}:{}", protocol, ip, port), 30_s);
}

void ClientLogApi::SendFeMatchStateLog(const std::string& owner, const std::string& feMatchState,
                                       const std::string& matchStorageState) const {
    // An empty storage state goes out as the text "none", so `extra` is filled in either way.
    SendLog(DescribeClient(
        {{"owner", owner}, {"type", feMatchState}, {"extra", matchStorageState.empty() ? "none" : matchStorageState}}));
}

void ClientLogApi::SendPlayerStaticDataNullLog(const std::string& owner, const std::string& extra) const {
    // This record skips `DescribeClient`, so it has just these three members and tells neither
    // platform nor version.
    SendLog({{"type", "mobile_login_error"}, {"owner", owner}, {"extra", extra}});
}

void ClientLogApi::SendLogOfPurchaseAction(const std::string& owner, const std::string& action,
                                           std::optional<std::int64_t> errorCode, const std::string& reason,
                                           const std::string& productId) const {
    SendLog(DescribeBillingStep(owner, action, errorCode, reason, productId));
}

void ClientLogApi::SendLogOfRestoreAction(const std::string& owner, const std::string& action,
                                          std::optional<std::int64_t> errorCode, const std::string& reason,
                                          const std::string& productId, bool restoreButtonClicked) const {
    // Starts from the same record as a purchase step and adds one member, so a change to
    // `DescribeBillingStep` alters both kinds of log.
    Json record = DescribeBillingStep(owner, action, errorCode, reason, productId);
    record["restoreButtonClicked"] = restoreButtonClicked;
    SendLog(std::move(record));
}

void ClientLogApi::SendLog(Json data) const {
    // `_client` is null until `Initialize` has run. The token ties the upload to `Dispose`, which
    // matters because `Forget` leaves no task by which a caller could stop it.
    if (_client)
        _client->PostAsync("/sarel/mobilelogs", std::move(data), _cancellation.Token()).Aside().Send().Forget();
}

Json ClientLogApi::DescribeClient(Json::Object members) const {
    // Inserted at the front so that the common members come before the caller's own. The callers
    // in this class use none of these four names.
    members.insert(members.begin(), {{"platform", Core::PlatformUtil::GetPlatformName()},
                                     {"store", Core::PlatformUtil::GetPlatformMarket()},
                                     {"clientVersion", _clientVersion},
                                     {"clientVersionCode", _clientVersionCode}});
    return members;
}

Json ClientLogApi::DescribeBillingStep(const std::string& owner, const std::string& action,
                                       std::optional<std::int64_t> errorCode, const std::string& reason,
                                       const std::string& productId) const {
    // An empty reason becomes a default `Json` value instead of an empty string, unlike the "none"
    // of the match log.
    return DescribeClient({{"owner", owner},
                           {"type", action},
                           {"code", errorCode},
                           {"reason", reason.empty() ? Json() : reason},
                           {"productid", productId}});
}

} // namespace VEXO::Game
