/*
 * Asks the server for its common information, log settings and reachability, and checks the
 * client's version. The version check handles the raw response itself and reports failure by
 * exception, whereas the others return a wrapped outcome.
 */
#include "Game/Rest/ServerInfo/ServerInfoApi.h"

#include "Game/GameConfig.h"

namespace VEXO::Game {

ApiTask<Server::ServerCommonInfoResponse> ServerInfoApi::GetCommonInfo() {
    return GetResult<Server::ServerCommonInfoResponse>(Provider().SendGetAsync("/info/common"));
}

ApiTask<Server::ServerInfoLogConfigResponse> ServerInfoApi::GetInfoLogConfig() {
    return GetResult<Server::ServerInfoLogConfigResponse>(Provider().SendGetAsync("/m/info/config/log").Aside());
}

ApiRequest<> ServerInfoApi::Ping() {
    return As(Provider().SendGetAsync("/ping").WithErrorHandling(ErrorHandlingConfig::SuppressAll()));
}

// Error handling is suppressed because the exceptions below carry the failure; callers must be
// ready to catch them.
Task<Ref<Server::ClientVersionResponse>> PatchApi::GetClientVersion() {
    const std::string appVersion = Core::ServiceLocator::Get<GameConfig>().AppVersion;
    const RestPath path = Path("/m/client/patch").Query("platform", "android").Query("version", appVersion);
    const auto response =
        co_await Provider().SendGetAsync(path).WithErrorHandling(ErrorHandlingConfig::SuppressAll()).Send();
    if (!response.IsSuccessful()) {
        // The response may hold no error object, in which case the message ends after "Error: ".
        const auto& error = response.Error();
        throw std::runtime_error("Failed to fetch app version data. Error: " + (error ? MessageOf(error->Cause) : ""));
    }
    // Checked before parsing, so an empty body gets its own message rather than a parsing error.
    if (response.Data().empty())
        throw std::runtime_error("Failed to fetch app version data. Empty response");

    const auto version = FromJson<Ref<Server::ClientVersionResponse>>(response.Body());
    // A body that parses to null skips this check and is returned as null, so callers must test
    // the result.
    if (version && version->Result == false) {
        throw std::runtime_error(fmt::format("Not supported version: {}\nCode: {}\nHash: {}", appVersion,
                                             Json(version->Code).ToString(), Json(version->Hash).ToString()));
    }
    co_return version;
}

} // namespace VEXO::Game
