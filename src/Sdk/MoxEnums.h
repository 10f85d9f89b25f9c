#pragma once

#include <string>
#include <type_traits>

namespace VEXO::Sdk {

enum class ZELocale { EN_US = 2, KO_KR = 9 };

enum class ZELoginType {
    ZELoginTypeNotLogined = 0,
    /// The platform's own membership.
    ZELoginTypeKVCom = 1,
    ZELoginTypeFaceBook = 101,
    ZELoginTypeGooglePlus = 103,
    ZELoginTypeNaver = 104,
    ZELoginTypeApple = 110,
    ZELoginTypeGuest = 9999,
};

enum class ZEErrorCode {
    Success = 0,
    CODE_MOXSERVER_CONSOLE_MAINTENANCE = -9,
    /// The platform in use does not have the operation.
    CODE_NOT_SUPPORTED = 4001,
    /// The platform's server could not be reached, or its answer could not be read.
    CODE_NETWORK_ERROR = 4002,
    CODE_NOT_SIGNED_IN = 4003,
    CODE_REQUEST_REFUSED = 4004,
    /// The remembered sign-in is damaged or no longer valid.
    CODE_AUTH_CRASH = 5001,
    CODE_NEED_OTP_AUTHENTICATION = 5101,
    CODE_LOGIN_USER_CANCELED = 10006,
    CODE_BILLING_VENDOR_PURCHASE_USER_CANCEL = 100200,
};

/// Which request a result answers.
enum class ZERequestTypeTag { ZERequestTypeUnknown = 0, ZERequestTypePromotionMeta = 54 };

enum class ZEBillingTransactionState {
    Initialized = 0,
    PromotionInitialized = 2,
    RecoverInitialized = 3,
    VendorChecked = 5,
    Issued = 10,
    VendorPurchased = 15,
    Purchased = 20,
    Consumed = 30,
    /// Paid for, and not yet delivered by the game server.
    PaymentCompleted = 35,
    Verified = 40,
    Finished = 50,
    Canceled = 93,
    Failed = 99,
};

enum class ZEShareType { ALL = 0 };

/// Their values are the platform's; the facade only passes them on.
enum class ZESnsType : int {};
enum class ZEPushAgreementType : int {};
enum class ZEPlateActionType : int {};

namespace ZEEnum {

template <class Enum>
    requires std::is_enum_v<Enum>
constexpr int AsInt(Enum value) {
    return static_cast<int>(value);
}

} // namespace ZEEnum

namespace ZEAccount {

constexpr int LOCAL_PUSH_TYPE_ON = 0;
constexpr int LOCAL_PUSH_TYPE_AFTER = 1;
constexpr int LOCAL_PUSH_TYPE_NOW = 2;

constexpr auto FRIEND_FILTER_TYPE_FRIENDS = "friends";
constexpr auto FRIEND_FILTER_TYPE_INVITES = "invites";
constexpr auto FRIEND_FILTER_TYPE_ALL = "";

inline bool isDebug = false;

/// Writes to the console while `isDebug` is set.
void MoxDebugLog(const std::string& text);

} // namespace ZEAccount

} // namespace VEXO::Sdk
