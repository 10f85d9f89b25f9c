#pragma once

#include "Game/Rest/Api.h"
#include "Server/LoginRecords.h"

namespace VEXO::Game {

/// Logging in and out, the second password, and binding a guest to a platform account.
class LoginApi final : public BaseApi {
public:
    /// Fails silently, and on success authorizes all later requests. `addLoginData` has the last word on the body: it
    /// adds the publisher's fields. Throws when a success carries no token.
    ApiTask<Server::LoginResponse> Login(std::string owner, std::string secondpass, bool useNinjaLogin,
                                         std::function<void(Server::LoginRequest&)> addLoginData);
    ApiTask<Server::LoginCheckResponse> LoginCheck(const Server::LoginCheckRequest& data);
    ApiTask<Server::LoginWaitingResponse> LoginWaiting();
    /// The caller passes the new token on to `SetAuthorizationToken`.
    ApiTask<Server::RefreshTokenResponse> RefreshToken(const std::string& refreshToken);
    ApiTask<> Logout();
    static void SetAuthorizationToken(const std::string& tokenType, const std::string& accessToken);

    /// Fails silently.
    ApiRequest<Server::SecondPassVerifyResponse> SecondPassVerify(const std::string& owner, const std::string& pubToken,
                                                                  const std::string& secondPass);
    ApiRequest<> SecondPassCreate(const std::string& owner, const std::string& pubToken, const std::string& secondPass);
    ApiRequest<> SecondPassCreateWithPersonalInfo(const std::string& owner, const std::string& pubToken,
                                                  const std::string& secondPass, const std::string& question,
                                                  const std::string& answer);
    /// Fails silently.
    ApiRequest<> SecondPassConfirm(const std::string& owner, const std::string& secondPass);
    ApiRequest<> SecondPassChange(const std::string& owner, const std::string& oldSecondPass,
                                  const std::string& newSecondPass);
    ApiRequest<> ChangeSecondCertifyPersonalInfo(const std::string& owner, const std::string& question,
                                                 const std::string& answer);

    /// A refusal is the caller's to show.
    ApiTask<> CheckBindAccount(const std::string& pubId, std::optional<std::string> pubToken);
    ApiTask<> BindGuestAccount(const Server::BindGuestAccountRequest& body);
};

} // namespace VEXO::Game
