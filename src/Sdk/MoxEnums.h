#pragma once

#include <string>
#include <type_traits>

namespace VEXO::Sdk {

/// The platform's own numbering of locales.
enum class ZELocale {
    ETC = -1,
    ZH_CN = 2,
    ID_ID = 7,
    JA_JP = 8,
    KO_KR = 9,
    ZH_TW = 25,
    TH_TH = 26,
    VI_VN = 27,
    DE_DE = 36,
    ES_ES = 37,
    FR_FR = 38,
    IT_IT = 41,
    PL_PL = 56,
    PT_PT = 57,
    RU_RU = 58,
    TR_TR = 65,
    PT_BR = 74,
    EN_US = 114,
    AR_EG = 121,
    HI_IN = 126,
};

/// A country by its ISO 3166-1 numeric code.
enum class ZECountry {
    ETC = -1,
    Brazil = 76,
    China = 156,
    Taiwan = 158,
    Cuba = 192,
    France = 250,
    Germany = 276,
    Indonesia = 360,
    Italy = 380,
    Japan = 392,
    Korea = 410,
    Netherlands = 528,
    Philippines = 608,
    Poland = 616,
    Portugal = 620,
    Russia = 643,
    VietNam = 704,
    Spain = 724,
    Thailand = 764,
    Turkey = 792,
    UnitedKingdomofGreatBritainandNorthernIreland = 826,
    UnitedStatesofAmerica = 840,
};

/// The two-letter code of a country ("KR") or a locale ("ko_KR"); empty for ETC and for a number without a member.
std::string LetterCodeOf(ZECountry country);
std::string LetterCodeOf(ZELocale locale);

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

enum class ZEShareType { ALL = 0, FACEBOOK = 1, TWITTER = 2, LINE = 3, BAND = 4, SMS = 5, EMAIL = 6 };

/// Their values are the platform's; the facade only passes them on.
enum class ZESnsType : int { ZESnsTypeFaceBook = 101, ZESnsTypeTwitter = 102 };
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
