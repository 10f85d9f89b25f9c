#include "Game/Sdk/DorvaneSdk.h"

#include "Engine/Base/Encoding.h"
#include "Engine/Base/Strings.h"
#include "Engine/Device/Device.h"

namespace VEXO::Game {

namespace {

/// The platform of a desktop build.
constexpr auto DesktopPf = "desktop";
constexpr auto ServerName = "Vexo";

} // namespace

void DorvaneSdk::GetLoginResult(PublisherState::PublisherAccountInfo& info, bool& isGuestMode) const {
    const auto& login = LoginResult();
    if (!login)
        return;
    info.Dorvane = {.AccessToken = login->qzToken,
                    .OpenId = login->qzsnUserInfo.guid,
                    .Pf = DesktopPf,
                    .PayToken = login->qzToken,
                    .PfKey = {},
                    .AuthType = MessengerAuthType};
    isGuestMode = false;
}

Task<ServerListResult> DorvaneSdk::GetServerList() {
    co_return ServerListResult{{}, RefOf(ServerAddresses{{ServerName, _server}}), false};
}

void DorvaneSdk::DorvaneShowWeb(const std::string& baseUrl, const std::string& accountId, bool, bool isEncode) {
    const std::string account = isEncode ? Encoding::PercentEncode(accountId) : accountId;
    const std::string url = baseUrl + (Strings::Contains(baseUrl, "?") ? "&" : "?") + "account=" + account;
    if (Device::OpenUrl(url) == Device::UrlOpening::NoBrowser)
        ShowWebPage(url).Forget();
}

void DorvaneSdk::RemoveAccount() {
    Unregister().Forget();
}

Task<> DorvaneSdk::Unregister() {
    if ((co_await CustomerSupport()).ErrorCode == CommonResult::UnregisteredUserSuccess)
        RemoveAccountCb.Invoke("The account has been removed.");
}

} // namespace VEXO::Game
