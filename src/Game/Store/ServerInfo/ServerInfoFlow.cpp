/*
 * Boots the client against the selected server. It first asks the CDN whether this version belongs
 * on another server, then sets the REST path, requests the common information and hands its parts
 * to the push, CDN, crash report and client log services. A failure ends in
 * ServerInfoInitializationFailedAction, which is answered after a pause with a new
 * ServerSelectedAction, so the whole sequence runs again. Missing push or CDN data counts as a
 * failure; missing crash report or client log data does not.
 */
#include "Game/Store/ServerInfo/ServerInfoFlow.h"

#include "Core/Cdn/CdnProvider.h"
#include "Core/CrashReport/CrashReportProvider.h"
#include "Core/SocketIO/SocketIOProvider.h"
#include "Core/Utils/PlatformUtil.h"
#include "Core/Utils/ValidationUtils.h"
#include "Game/Logger/Loggers.h"
#include "Game/Navigation/GenericPopups.h"
#include "Game/Rest/ClientLogApi.h"
#include "Game/Rest/ServerInfo/ServerInfoApi.h"
#include "Game/Store/Publisher/PublisherActions.h"

#include <fmt/format.h>

namespace VEXO::Game {
namespace {

using Core::ServiceLocator;
using Core::Rest::RestProvider;
using Core::ValidationUtils::ThrowWhenNull;
using CommonInfo = Server::ServerCommonInfoResponse;

constexpr TimeSpan RetryPause = 1_s;

void InitSocketIOProvider(const Ref<CommonInfo::Push>& push) {
    // A missing record is passed on as an empty address, so this check has to throw before the
    // next lines read through the pointer.
    ThrowWhenNull(push ? push->Address : "", "Address", "Invalid Address for Socket.IO provider");
    ThrowWhenNull(push->Port, "Port", "Invalid Port for Socket.IO provider");
    // Cuts the protocol at its first colon: "https:" and "https" both give "https". An empty
    // protocol falls back to "http" below.
    const std::string scheme = push->Protocol.substr(0, push->Protocol.find(':'));
    ServiceLocator::Get<Core::SocketIOProvider>().SetConnectionUri(
        fmt::format("{}://{}:{}", scheme.empty() ? "http" : scheme, push->Address, *push->Port));
}

void InitCdnProvider(const Ref<CommonInfo::Cdn>& cdn) {
    ThrowWhenNull(cdn ? cdn->Url : "", "Url", "Invalid URL for CDN provider");
    ServiceLocator::Get<Core::Cdn::CdnProvider>().SetBaseUrl(cdn->Url);
}

/// False when the information lacks an address that the game cannot do without.
bool InitProviders(const CommonInfo& info) {
    // The first missing value ends the setup, so the push address may already be set when the CDN
    // check fails. A retry sets both afresh.
    try {
        InitSocketIOProvider(info.PushInfo);
        InitCdnProvider(info.CdnInfo);
        return true;
    } catch (const ArgumentError& error) {
        Loggers::DefaultLogger.LogError(error.what());
        return false;
    }
}

} // namespace

void ServerInfoFlow::OnActivated() {
    Register(&ServerInfoFlow::OnServerSelected);
    // The address is read when the timer fires, so a server selected during the pause is the one
    // asked.
    Register<ServerInfoInitializationFailedAction>(
        [this] { Timer(RetryPause, [this] { return ServerSelectedAction{_selectedAddress}; }); });
}

Task<Core::Store::AnyAction> ServerInfoFlow::OnServerSelected(ServerSelectedAction action) {
    // Stored before the first wait, because the retry needs it whichever step fails. It stays the
    // selected address even when another server is used, so each retry looks that one up again.
    _selectedAddress = action.Address;
    const std::string reviewServer = co_await GetAppleServerInfo();
    const bool isReviewServer = !reviewServer.empty();
    Dispatch(ReviewServerUpdateAction{isReviewServer});
    ServiceLocator::Get<RestProvider>().UpdateServerPath(isReviewServer ? reviewServer : action.Address);

    const auto result = co_await ServiceLocator::Get<ServerInfoApi>().GetCommonInfo();
    if (!result.IsSuccess)
        co_return ServerInfoInitializationFailedAction{};
    // An answer without push or CDN address is told and asked again, as a failed request is: start-up never stalls.
    if (!InitProviders(*result.Data)) {
        // The popup is awaited first, so the retry pause starts only after the user has closed it.
        co_await OpenPopup(GenericInfoPopupConfig::Message("$M_COMMON_SERVER_INFO_ERROR"));
        co_return ServerInfoInitializationFailedAction{};
    }
    if (!isReviewServer)
        InitCrashReport(*result.Data);
    InitClientLog(*result.Data, isReviewServer);
    co_return ServerInfoInitializedAction{result.Data};
}

Task<std::string> ServerInfoFlow::GetAppleServerInfo() const {
    const std::string cdn = _gameConfig->CdnAddress;
    if (cdn.empty() || (_gameConfig->SDK != SDK::Kalvor && _gameConfig->SDK != SDK::Selmir))
        co_return "";
    const bool isAndroid = Core::PlatformUtil::GetPlatformName() == Core::PlatformUtil::Android;
    // With version code 120 the path ends in "reviewversion120android" on Android and in
    // "reviewversion120" elsewhere.
    const std::string address = fmt::format("{}{}reviewversion{}{}", cdn, cdn.ends_with('/') ? "" : "/",
                                            _gameConfig->AppVersionCode(), isAndroid ? "android" : "");
    try {
        const auto response = co_await ServiceLocator::Get<RestProvider>().SendAbsoluteGetAsync(address).Send();
        // Any status but 200, like an exception, gives an empty result, and the boot goes on with
        // the selected server.
        co_return response.StatusCode() == 200 ? response.GetResponseAs<Server::ReviewServerResponse>()->ReviewServer
                                               : "";
    } catch (const std::exception&) {
        co_return "";
    }
}

void ServerInfoFlow::InitCrashReport(const CommonInfo& info) const {
    if (!info.CrashReportInfo || info.CrashReportInfo->AndroidDsn.empty())
        return;
    auto& crashReports = ServiceLocator::Get<Core::CrashReportProvider>();
    crashReports.Initialize();
    crashReports.SetDsn(info.CrashReportInfo->AndroidDsn);
    crashReports.SetVersion(_gameConfig->AppVersion);
}

void ServerInfoFlow::InitClientLog(const CommonInfo& info, bool isReviewServer) const {
    const auto& log = info.ClientLogInfo;
    // Incomplete data is only logged and does not stop the boot. The check also runs for a store's
    // review server, though the client log is not started there.
    if (!log || log->Ip.empty() || log->Protocol.empty() || !log->Port) {
        Loggers::DefaultLogger.LogError(
            "Failed to initialize IClientLogApi, cause ServerCommonInfoResponse.ClientLog data is missing or invalid");
    } else if (!isReviewServer) {
        ServiceLocator::Get<ClientLogApi>().Initialize(log->Ip, *log->Port, log->Protocol, _gameConfig->AppVersion,
                                                       _gameConfig->AppVersionCode());
    }
}

} // namespace VEXO::Game
