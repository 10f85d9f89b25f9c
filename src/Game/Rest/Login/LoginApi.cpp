/*
 * Builds and sends the login, token and second-password requests and unwraps their replies. Login
 * starts from the common client and device details, lets the caller amend the body, then sends it;
 * when it succeeds, the token from the reply becomes a default header on the provider. That header
 * is the state through which a login affects later calls, while the installation's own id is kept
 * in the preferences. The remaining methods are thin wrappers that differ in path, body and how
 * much of the error handling they suppress.
 */
#include "Game/Rest/Login/LoginApi.h"

#include "Core/Utils/PlatformUtil.h"
#include "Core/Utils/ValidationUtils.h"
#include "Engine/Base/Random.h"
#include "Engine/Base/Unicode.h"
#include "Engine/Device/Device.h"
#include "Engine/Device/Preferences.h"
#include "Game/GameConfig.h"
#include "Game/Localization/Localization.h"

namespace VEXO::Game {
namespace {

// Changing this key makes existing installations look new, because MobileUuid would find nothing
// stored and generate another id.
constexpr auto MobileUuidKey = "MobileUuid";

// Fills a version 4 UUID template: the fixed 4 marks the version and the fixed 8 the variant, so
// only the 30 places marked x are random. The dashes are left alone too.
std::string NewUuid() {
    std::string uuid = "xxxxxxxx-xxxx-4xxx-8xxx-xxxxxxxxxxxx";
    for (char& character : uuid) {
        // The index has to stay within 0 to 15, since 16 would pick the literal's terminating
        // null.
        if (character == 'x')
            character = "0123456789abcdef"[Random::Shared().Range(0, 16)];
    }
    return uuid;
}

// Creates the id on the first call and stores it; later calls return the same one for as long as
// the preference survives. Both paths read the stored value back, so there is one source for the
// result.
std::string MobileUuid() {
    if (!Preferences::HasKey(MobileUuidKey))
        Preferences::SetString(MobileUuidKey, NewUuid());
    return Preferences::GetString(MobileUuidKey);
}

// Shared by Login and RefreshToken, so both describe the client in the same way. Calling it can
// write to the preferences, because MobileUuid may have to create the id.
Server::CommonAccountInfo GetCommonInfo() {
    const auto& config = Core::ServiceLocator::Get<GameConfig>();
    // With app version "1.2" and resource version "34", AvMain becomes "1.2.34" and AvResource
    // "34". Designated initializers must follow the order in which the record declares its fields.
    return {.AvMain = config.AppVersion + "." + config.ResVersion,
            .AvResource = config.ResVersion,
            .ChannelId = 1,
            .DeviceId = Device::UniqueIdentifier(),
            .MobileUuid = MobileUuid(),
            .MobileClientOS = Unicode::ToLower(Core::PlatformUtil::GetPlatformName()),
            .MobileMarket = Core::PlatformUtil::GetPlatformMarket()};
}

} // namespace

// A coroutine that takes its arguments by value, so they live in its own frame and outlast the
// caller's variables while the request is pending.
ApiTask<Server::LoginResponse> LoginApi::Login(std::string owner, std::string secondpass, bool useNinjaLogin,
                                               std::function<void(Server::LoginRequest&)> addLoginData) {
    Server::LoginRequest body{GetCommonInfo()};
    body.Language = Core::ServiceLocator::Get<Localization>().GetCurrentLocale().CustomFormatterCode;
    // Copied from the common info, so it is the platform name already in lower case.
    body.Device = body.MobileClientOS;
    body.Owner = std::move(owner);
    body.Secondpass = std::move(secondpass);
    // An empty function is allowed and skipped. The call has to come after the assignments above,
    // or they would overwrite what it sets.
    if (addLoginData)
        addLoginData(body);

    const RestPath path = useNinjaLogin ? Path("/m/login?ninja=true") : Path("/m/login");
    const auto result = co_await GetResult<Server::LoginResponse>(
        Provider().SendPostAsync(path, body).WithErrorHandling(ErrorHandlingConfig::SuppressAll()));
    // A failed login skips this block and leaves the current authorization header as it was. Both
    // values are checked before the header is set, so a missing one throws without installing half
    // a token.
    if (result.IsSuccess) {
        Core::ValidationUtils::ThrowWhenNull(result.Data->TokenType, "TokenType", "TokenType cannot be null");
        Core::ValidationUtils::ThrowWhenNull(result.Data->AccessToken, "AccessToken", "AccessToken cannot be null");
        SetAuthorizationToken(result.Data->TokenType, result.Data->AccessToken);
    }
    co_return result;
}

// Sent as a POST because it carries a body, but marked as a read.
ApiTask<Server::LoginCheckResponse> LoginApi::LoginCheck(const Server::LoginCheckRequest& data) {
    return GetResult<Server::LoginCheckResponse>(Provider().SendPostAsync("/m/login/check", data).AsRead());
}

ApiTask<Server::LoginWaitingResponse> LoginApi::LoginWaiting() {
    return GetResult<Server::LoginWaitingResponse>(Provider().SendGetAsync("/login/waiting"));
}

// The token in the reply is not installed here, in contrast to Login.
ApiTask<Server::RefreshTokenResponse> LoginApi::RefreshToken(const std::string& refreshToken) {
    const Server::RefreshTokenRequest body{GetCommonInfo(), refreshToken};
    return GetResult<Server::RefreshTokenResponse>(Provider().SendPostAsync("/m/token/refresh", body));
}

ApiTask<> LoginApi::Logout() {
    return GetResult(Provider().SendPostAsync("/logout", false));
}

// Joins the two with a space, so "Bearer" and "abc" give "Bearer abc". Being a default header of
// the provider, it replaces the need to pass the token to each method.
void LoginApi::SetAuthorizationToken(const std::string& tokenType, const std::string& accessToken) {
    Provider().SetDefaultRequestHeader(Core::Rest::RestProvider::AuthorizationHeader, tokenType + " " + accessToken);
}

ApiRequest<Server::SecondPassVerifyResponse>
LoginApi::SecondPassVerify(const std::string& owner, const std::string& pubToken, const std::string& secondPass) {
    const Server::SecondPassVerifyRequest body{owner, pubToken, secondPass};
    return As<Server::SecondPassVerifyResponse>(
        Provider().SendPostAsync("/m/secondpass/verify", body).WithErrorHandling(ErrorHandlingConfig::SuppressAll()));
}

// Uses the same record as SecondPassVerify, so the path alone tells the server whether to check or
// to create.
ApiRequest<> LoginApi::SecondPassCreate(const std::string& owner, const std::string& pubToken,
                                        const std::string& secondPass) {
    return As(Provider().SendPostAsync("/m/secondpass", Server::SecondPassVerifyRequest{owner, pubToken, secondPass}));
}

// Posts to the same path as SecondPassCreate; the question and answer in the body are what set it
// apart.
ApiRequest<> LoginApi::SecondPassCreateWithPersonalInfo(const std::string& owner, const std::string& pubToken,
                                                        const std::string& secondPass, const std::string& question,
                                                        const std::string& answer) {
    const Server::SecondPassCreateWithPersonalInfoRequest body{owner, pubToken, secondPass, question, answer};
    return As(Provider().SendPostAsync("/m/secondpass", body));
}

ApiRequest<> LoginApi::SecondPassConfirm(const std::string& owner, const std::string& secondPass) {
    const Server::SecondPassConfirmRequest body{owner, secondPass};
    return As(
        Provider().SendPostAsync("/m/secondpass/confirm", body).WithErrorHandling(ErrorHandlingConfig::SuppressAll()));
}

// A PUT on the path that creation posts to, so the HTTP method is what distinguishes a change from
// a creation.
ApiRequest<> LoginApi::SecondPassChange(const std::string& owner, const std::string& oldSecondPass,
                                        const std::string& newSecondPass) {
    const Server::SecondPassChangeRequest body{owner, oldSecondPass, newSecondPass};
    return As(Provider().SendPutAsync("/m/secondpass", body));
}

ApiRequest<> LoginApi::ChangeSecondCertifyPersonalInfo(const std::string& owner, const std::string& question,
                                                       const std::string& answer) {
    const Server::SecondPassChangePersonalRequest body{owner, question, answer};
    return As(Provider().SendPostAsync("/m/secondpass/qna", body));
}

// Suppresses less than Login does: just the server's refusals are left to the caller. An absent
// pubToken is passed on as absent, not as an empty string.
ApiTask<> LoginApi::CheckBindAccount(const std::string& pubId, std::optional<std::string> pubToken) {
    const Server::CheckBindAccountRequest body{pubId, std::move(pubToken)};
    return GetResult(Provider()
                         .SendPostAsync("/m/login/guest/bind/check", body)
                         .WithErrorHandling(ErrorHandlingConfig::SuppressServer()));
}

// Keeps the default error handling, unlike the check that can precede it.
ApiTask<> LoginApi::BindGuestAccount(const Server::BindGuestAccountRequest& body) {
    return GetResult(Provider().SendPostAsync("/m/login/guest/bind", body));
}

} // namespace VEXO::Game
