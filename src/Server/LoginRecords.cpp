#include "Server/LoginRecords.h"

namespace VEXO::Server {

VEXO_RECORD(CommonAccountInfo, Key("av_main", &CommonAccountInfo::AvMain),
            Key("av_resource", &CommonAccountInfo::AvResource), Key("channel_id", &CommonAccountInfo::ChannelId),
            Key("device_id", &CommonAccountInfo::DeviceId), Key("mobile_uuid", &CommonAccountInfo::MobileUuid),
            Key("mobileClientOS", &CommonAccountInfo::MobileClientOS),
            Key("mobileMarket", &CommonAccountInfo::MobileMarket))

VEXO_DERIVED_RECORD(LoginRequest, CommonAccountInfo, Key("device", &LoginRequest::Device),
                    Key("language", &LoginRequest::Language), Key("openid", &LoginRequest::OpenId),
                    Key("owner", &LoginRequest::Owner), Key("pubToken", &LoginRequest::PublisherToken),
                    Key("qzSN", &LoginRequest::ZeSn), Key("qzToken", &LoginRequest::ZeToken),
                    Key("age", &LoginRequest::Age), Key("qzaCode", &LoginRequest::ZebCode),
                    Key("kalvorSN", &LoginRequest::KalvorSn), Key("kalvorID", &LoginRequest::KalvorID),
                    Key("loginID", &LoginRequest::LoginID), Key("userID", &LoginRequest::UserID),
                    Key("secondpass", &LoginRequest::Secondpass), Key("openkey", &LoginRequest::Openkey),
                    Key("pf", &LoginRequest::Pf), Key("payToken", &LoginRequest::PayToken),
                    Key("pfkey", &LoginRequest::Pfkey), Key("auth_type", &LoginRequest::AuthType),
                    Key("isGuestMode", &LoginRequest::IsGuestMode))

VEXO_DERIVED_RECORD(RefreshTokenRequest, CommonAccountInfo, Key("refresh_token", &RefreshTokenRequest::RefreshToken))

VEXO_RECORD(LoginCheckRequest, Key("mobileClientOS", &LoginCheckRequest::ClientOS),
            Key("mobileMarket", &LoginCheckRequest::Market), Key("loginID", &LoginCheckRequest::LoginID),
            Key("pubToken", &LoginCheckRequest::PubToken), Key("qzSN", &LoginCheckRequest::ZeSN),
            Key("qzToken", &LoginCheckRequest::ZeToken), Key("age", &LoginCheckRequest::Age),
            Key("qzaCode", &LoginCheckRequest::ZebCode), Key("kalvorSN", &LoginCheckRequest::KalvorSN),
            Key("kalvorID", &LoginCheckRequest::KalvorID), Key("userID", &LoginCheckRequest::UserID),
            Key("openid", &LoginCheckRequest::OpenId), Key("openkey", &LoginCheckRequest::Openkey),
            Key("pf", &LoginCheckRequest::Pf), Key("payToken", &LoginCheckRequest::PayToken),
            Key("pfkey", &LoginCheckRequest::Pfkey), Key("auth_type", &LoginCheckRequest::Auth_type))

VEXO_DERIVED_RECORD(LoginCheckResponse, BaseResponse, Key("status", &LoginCheckResponse::Status),
                    Key("waiting", &LoginCheckResponse::Waiting), Key("retryMs", &LoginCheckResponse::RetryMs),
                    Key("duplication", &LoginCheckResponse::IsDuplication), Key("owner", &LoginCheckResponse::Owner),
                    Key("fail", &LoginCheckResponse::Fail))

VEXO_DERIVED_RECORD(RefreshTokenResponse, BaseResponse, Key("token_type", &RefreshTokenResponse::TokenType),
                    Key("access_token", &RefreshTokenResponse::AccessToken),
                    Key("refresh_token", &RefreshTokenResponse::RefreshToken))

VEXO_DERIVED_RECORD(LoginResponse, RefreshTokenResponse, Key("exp", &LoginResponse::Exp),
                    Key("waiting", &LoginResponse::IsWaiting), Key("interval", &LoginResponse::Interval))

VEXO_DERIVED_RECORD(LoginWaitingResponse, BaseResponse, Key("waiting", &LoginWaitingResponse::Waiting),
                    Key("remain", &LoginWaitingResponse::Remain), Key("migrating", &LoginWaitingResponse::IsMigrating),
                    Key("expected", &LoginWaitingResponse::Expected), Key("interval", &LoginWaitingResponse::Interval))

VEXO_RECORD(SecondPassVerifyRequest, Key("owner", &SecondPassVerifyRequest::Owner),
            Key("pubToken", &SecondPassVerifyRequest::PubToken),
            Key("secondpass", &SecondPassVerifyRequest::SecondPass))

VEXO_RECORD(SecondPassCreateWithPersonalInfoRequest, Key("owner", &SecondPassCreateWithPersonalInfoRequest::Owner),
            Key("pubToken", &SecondPassCreateWithPersonalInfoRequest::PubToken),
            Key("secondpass", &SecondPassCreateWithPersonalInfoRequest::SecondPass),
            Key("question", &SecondPassCreateWithPersonalInfoRequest::Question),
            Key("answer", &SecondPassCreateWithPersonalInfoRequest::Answer))

VEXO_RECORD(SecondPassConfirmRequest, Key("owner", &SecondPassConfirmRequest::Owner),
            Key("secondpass", &SecondPassConfirmRequest::SecondPass))

VEXO_RECORD(SecondPassChangeRequest, Key("owner", &SecondPassChangeRequest::Owner),
            Key("old", &SecondPassChangeRequest::OldSecondPass), Key("new", &SecondPassChangeRequest::NewSecondPass))

VEXO_RECORD(SecondPassChangePersonalRequest, Key("owner", &SecondPassChangePersonalRequest::Owner),
            Key("question", &SecondPassChangePersonalRequest::Question),
            Key("answer", &SecondPassChangePersonalRequest::Answer))

VEXO_DERIVED_RECORD(SecondPassVerifyResponse, BaseResponse, Key("status", &SecondPassVerifyResponse::Status),
                    Key("fail", &SecondPassVerifyResponse::Fail))

VEXO_RECORD(CheckBindAccountRequest, Key("pubid", &CheckBindAccountRequest::PubId),
            Key("pubToken", &CheckBindAccountRequest::PubToken))

VEXO_RECORD(BindGuestAccountRequest, Key("pubid", &BindGuestAccountRequest::PubId),
            Key("mobileid", &BindGuestAccountRequest::MobileId),
            Key("newmobileid", &BindGuestAccountRequest::NewMobileId), Key("token", &BindGuestAccountRequest::Token),
            Key("guestid", &BindGuestAccountRequest::GuestId), Key("guesttoken", &BindGuestAccountRequest::GuestToken),
            Key("pubtoken", &BindGuestAccountRequest::PubToken))

VEXO_RECORD(TokenRefreshRequest, Key("openid", &TokenRefreshRequest::OpenId),
            Key("openkey", &TokenRefreshRequest::Openkey), Key("pf", &TokenRefreshRequest::Pf),
            Key("payToken", &TokenRefreshRequest::PayToken), Key("pfkey", &TokenRefreshRequest::Pfkey))

VEXO_DERIVED_RECORD(DwTokensResponse, BaseResponse, Key("zoneId", &DwTokensResponse::ZoneId))

} // namespace VEXO::Server
