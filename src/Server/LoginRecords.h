#pragma once

#include "Engine/Json/Record.h"
#include "Server/BaseResponse.h"

namespace VEXO::Server {

/// What a login and a token refresh both say about the device.
struct CommonAccountInfo {
    std::string AvMain;
    std::string AvResource;
    std::optional<int> ChannelId;
    std::string DeviceId;
    std::string MobileUuid;
    std::string MobileClientOS;
    std::string MobileMarket;
    static const Schema& Keys();
};

/// A guest login leaves out the device, the owner, the account ids and the second password.
struct LoginRequest : CommonAccountInfo {
    std::optional<std::string> Device;
    std::optional<std::string> Language;
    std::optional<std::string> OpenId;
    std::optional<std::string> Owner;
    std::optional<std::string> PublisherToken;
    std::optional<std::string> ZeSn;
    std::optional<std::string> ZeToken;
    std::optional<std::string> Age;
    std::optional<std::string> ZebCode;
    std::optional<std::string> KalvorSn;
    std::optional<std::string> KalvorID;
    std::optional<std::string> LoginID;
    std::optional<std::string> UserID;
    std::optional<std::string> Secondpass;
    std::optional<std::string> Openkey;
    std::optional<std::string> Pf;
    std::optional<std::string> PayToken;
    std::optional<std::string> Pfkey;
    std::optional<std::string> AuthType;
    std::optional<bool> IsGuestMode;
    static const Schema& Keys();
};

struct RefreshTokenRequest : CommonAccountInfo {
    std::string RefreshToken;
    static const Schema& Keys();
};

struct LoginCheckRequest {
    std::optional<std::string> ClientOS;
    std::optional<std::string> Market;
    std::optional<std::string> LoginID;
    std::optional<std::string> PubToken;
    std::optional<std::string> ZeSN;
    std::optional<std::string> ZeToken;
    std::optional<int> Age;
    std::optional<std::string> ZebCode;
    std::optional<std::string> KalvorSN;
    std::optional<std::string> KalvorID;
    std::optional<std::string> UserID;
    std::optional<std::string> OpenId;
    std::optional<std::string> Openkey;
    std::optional<std::string> Pf;
    std::optional<std::string> PayToken;
    std::optional<std::string> Pfkey;
    std::optional<std::string> Auth_type;
    static const Schema& Keys();
};

/// The state of an account's second password.
VEXO_ENUM(SecondPassStatus, Disabled, Init, Exist, Reset, Setting, Blocked);

/// What stands between the user and a login.
struct LoginCheckResponse : BaseResponse {
    using StatusType = SecondPassStatus;

    StatusType Status = StatusType::Disabled;
    /// Ask again after `RetryMs`.
    bool Waiting = false;
    int RetryMs = 0;
    /// Another login holds the account.
    bool IsDuplication = false;
    std::string Owner;
    /// Wrong second passwords so far.
    int Fail = 0;
    static const Schema& Keys();
};

struct RefreshTokenResponse : BaseResponse {
    std::string TokenType;
    std::string AccessToken;
    std::string RefreshToken;
    static const Schema& Keys();
};

struct LoginResponse : RefreshTokenResponse {
    std::string Exp;
    /// The login is queued: wait, then trade `RefreshToken` for an access token.
    bool IsWaiting = false;
    int Interval = 0;
    static const Schema& Keys();
};

struct LoginWaitingResponse : BaseResponse {
    bool Waiting = false;
    int Remain = 0;
    bool IsMigrating = false;
    int Expected = 0;
    int Interval = 0;
    static const Schema& Keys();
};

/// Also creates the second password.
struct SecondPassVerifyRequest {
    std::string Owner;
    std::string PubToken;
    std::string SecondPass;
    static const Schema& Keys();
};

struct SecondPassCreateWithPersonalInfoRequest {
    std::string Owner;
    std::string PubToken;
    std::string SecondPass;
    std::string Question;
    std::string Answer;
    static const Schema& Keys();
};

struct SecondPassConfirmRequest {
    std::string Owner;
    std::string SecondPass;
    static const Schema& Keys();
};

struct SecondPassChangeRequest {
    std::string Owner;
    std::string OldSecondPass;
    std::string NewSecondPass;
    static const Schema& Keys();
};

struct SecondPassChangePersonalRequest {
    std::string Owner;
    std::string Question;
    std::string Answer;
    static const Schema& Keys();
};

struct SecondPassVerifyResponse : BaseResponse {
    SecondPassStatus Status = SecondPassStatus::Disabled;
    int Fail = 0;
    static const Schema& Keys();
};

struct CheckBindAccountRequest {
    std::string PubId;
    /// Only the partner edition has one; left out of the body when absent.
    std::optional<std::string> PubToken;
    static const Schema& Keys();
};

struct BindGuestAccountRequest {
    std::optional<std::string> PubId;
    std::optional<std::string> MobileId;
    std::optional<std::string> NewMobileId;
    std::optional<std::string> Token;
    std::optional<std::string> GuestId;
    std::optional<std::string> GuestToken;
    /// Here alone its key is all lower case.
    std::optional<std::string> PubToken;
    static const Schema& Keys();
};

/// Renews a partner edition's payment token.
struct TokenRefreshRequest {
    std::string OpenId;
    std::string Openkey;
    std::string Pf;
    std::string PayToken;
    std::string Pfkey;
    static const Schema& Keys();
};

struct DwTokensResponse : BaseResponse {
    int ZoneId = 0;
    static const Schema& Keys();
};

} // namespace VEXO::Server
