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

/// Every ISO 3166-1 country: its member name, numeric code and two-letter code, in order of the numeric code.
#define VEXO_SDK_COUNTRIES(X)                                                                                          \
    X(Afghanistan, 4, "AF")                                                                                            \
    X(Albania, 8, "AL")                                                                                                \
    X(Antarctica, 10, "AQ")                                                                                            \
    X(Algeria, 12, "DZ")                                                                                               \
    X(AmericanSamoa, 16, "AS")                                                                                         \
    X(Andorra, 20, "AD")                                                                                               \
    X(Angola, 24, "AO")                                                                                                \
    X(AntiguaandBarbuda, 28, "AG")                                                                                     \
    X(Azerbaijan, 31, "AZ")                                                                                            \
    X(Argentina, 32, "AR")                                                                                             \
    X(Australia, 36, "AU")                                                                                             \
    X(Austria, 40, "AT")                                                                                               \
    X(Bahamas, 44, "BS")                                                                                               \
    X(Bahrain, 48, "BH")                                                                                               \
    X(Bangladesh, 50, "BD")                                                                                            \
    X(Armenia, 51, "AM")                                                                                               \
    X(Barbados, 52, "BB")                                                                                              \
    X(Belgium, 56, "BE")                                                                                               \
    X(Bermuda, 60, "BM")                                                                                               \
    X(Bhutan, 64, "BT")                                                                                                \
    X(BoliviaPlurinationalStateof, 68, "BO")                                                                           \
    X(BosniaandHerzegovina, 70, "BA")                                                                                  \
    X(Botswana, 72, "BW")                                                                                              \
    X(BouvetIsland, 74, "BV")                                                                                          \
    X(Brazil, 76, "BR")                                                                                                \
    X(Belize, 84, "BZ")                                                                                                \
    X(BritishIndianOceanTerritory, 86, "IO")                                                                           \
    X(SolomonIslands, 90, "SB")                                                                                        \
    X(VirginIslandsBritish, 92, "VG")                                                                                  \
    X(BruneiDarussalam, 96, "BN")                                                                                      \
    X(Bulgaria, 100, "BG")                                                                                             \
    X(Myanmar, 104, "MM")                                                                                              \
    X(Burundi, 108, "BI")                                                                                              \
    X(Belarus, 112, "BY")                                                                                              \
    X(Cambodia, 116, "KH")                                                                                             \
    X(Cameroon, 120, "CM")                                                                                             \
    X(Canada, 124, "CA")                                                                                               \
    X(CaboVerde, 132, "CV")                                                                                            \
    X(CaymanIslands, 136, "KY")                                                                                        \
    X(CentralAfricanRepublic, 140, "CF")                                                                               \
    X(SriLanka, 144, "LK")                                                                                             \
    X(Chad, 148, "TD")                                                                                                 \
    X(Chile, 152, "CL")                                                                                                \
    X(China, 156, "CN")                                                                                                \
    X(Taiwan, 158, "TW")                                                                                               \
    X(ChristmasIsland, 162, "CX")                                                                                      \
    X(CocosKeelingIslands, 166, "CC")                                                                                  \
    X(Colombia, 170, "CO")                                                                                             \
    X(Comoros, 174, "KM")                                                                                              \
    X(Mayotte, 175, "YT")                                                                                              \
    X(Congo, 178, "CG")                                                                                                \
    X(CongoTheDemocraticRepublicofthe, 180, "CD")                                                                      \
    X(CookIslands, 184, "CK")                                                                                          \
    X(CostaRica, 188, "CR")                                                                                            \
    X(Croatia, 191, "HR")                                                                                              \
    X(Cuba, 192, "CU")                                                                                                 \
    X(Cyprus, 196, "CY")                                                                                               \
    X(Czechia, 203, "CZ")                                                                                              \
    X(Benin, 204, "BJ")                                                                                                \
    X(Denmark, 208, "DK")                                                                                              \
    X(Dominica, 212, "DM")                                                                                             \
    X(DominicanRepublic, 214, "DO")                                                                                    \
    X(Ecuador, 218, "EC")                                                                                              \
    X(ElSalvador, 222, "SV")                                                                                           \
    X(EquatorialGuinea, 226, "GQ")                                                                                     \
    X(Ethiopia, 231, "ET")                                                                                             \
    X(Eritrea, 232, "ER")                                                                                              \
    X(Estonia, 233, "EE")                                                                                              \
    X(FaroeIslands, 234, "FO")                                                                                         \
    X(FalklandIslandsMalvinas, 238, "FK")                                                                              \
    X(SouthGeorgiaandtheSouthSandwichIslands, 239, "GS")                                                               \
    X(Fiji, 242, "FJ")                                                                                                 \
    X(Finland, 246, "FI")                                                                                              \
    X(AlandIslands, 248, "AX")                                                                                         \
    X(France, 250, "FR")                                                                                               \
    X(FrenchGuiana, 254, "GF")                                                                                         \
    X(FrenchPolynesia, 258, "PF")                                                                                      \
    X(FrenchSouthernTerritories, 260, "TF")                                                                            \
    X(Djibouti, 262, "DJ")                                                                                             \
    X(Gabon, 266, "GA")                                                                                                \
    X(Georgia, 268, "GE")                                                                                              \
    X(Gambia, 270, "GM")                                                                                               \
    X(PalestineStateof, 275, "PS")                                                                                     \
    X(Germany, 276, "DE")                                                                                              \
    X(Ghana, 288, "GH")                                                                                                \
    X(Gibraltar, 292, "GI")                                                                                            \
    X(Kiribati, 296, "KI")                                                                                             \
    X(Greece, 300, "GR")                                                                                               \
    X(Greenland, 304, "GL")                                                                                            \
    X(Grenada, 308, "GD")                                                                                              \
    X(Guadeloupe, 312, "GP")                                                                                           \
    X(Guam, 316, "GU")                                                                                                 \
    X(Guatemala, 320, "GT")                                                                                            \
    X(Guinea, 324, "GN")                                                                                               \
    X(Guyana, 328, "GY")                                                                                               \
    X(Haiti, 332, "HT")                                                                                                \
    X(HeardIslandandMcDonaldIslands, 334, "HM")                                                                        \
    X(HolySeeVaticanCityState, 336, "VA")                                                                              \
    X(Honduras, 340, "HN")                                                                                             \
    X(HongKong, 344, "HK")                                                                                             \
    X(Hungary, 348, "HU")                                                                                              \
    X(Iceland, 352, "IS")                                                                                              \
    X(India, 356, "IN")                                                                                                \
    X(Indonesia, 360, "ID")                                                                                            \
    X(IranIslamicRepublicof, 364, "IR")                                                                                \
    X(Iraq, 368, "IQ")                                                                                                 \
    X(Ireland, 372, "IE")                                                                                              \
    X(Israel, 376, "IL")                                                                                               \
    X(Italy, 380, "IT")                                                                                                \
    X(CotedIvoire, 384, "CI")                                                                                          \
    X(Jamaica, 388, "JM")                                                                                              \
    X(Japan, 392, "JP")                                                                                                \
    X(Kazakhstan, 398, "KZ")                                                                                           \
    X(Jordan, 400, "JO")                                                                                               \
    X(Kenya, 404, "KE")                                                                                                \
    X(KoreaDemocraticPeoplesRepublicof, 408, "KP")                                                                     \
    X(Korea, 410, "KR")                                                                                                \
    X(Kuwait, 414, "KW")                                                                                               \
    X(Kyrgyzstan, 417, "KG")                                                                                           \
    X(LaoPeoplesDemocraticRepublic, 418, "LA")                                                                         \
    X(Lebanon, 422, "LB")                                                                                              \
    X(Lesotho, 426, "LS")                                                                                              \
    X(Latvia, 428, "LV")                                                                                               \
    X(Liberia, 430, "LR")                                                                                              \
    X(Libya, 434, "LY")                                                                                                \
    X(Liechtenstein, 438, "LI")                                                                                        \
    X(Lithuania, 440, "LT")                                                                                            \
    X(Luxembourg, 442, "LU")                                                                                           \
    X(Macao, 446, "MO")                                                                                                \
    X(Madagascar, 450, "MG")                                                                                           \
    X(Malawi, 454, "MW")                                                                                               \
    X(Malaysia, 458, "MY")                                                                                             \
    X(Maldives, 462, "MV")                                                                                             \
    X(Mali, 466, "ML")                                                                                                 \
    X(Malta, 470, "MT")                                                                                                \
    X(Martinique, 474, "MQ")                                                                                           \
    X(Mauritania, 478, "MR")                                                                                           \
    X(Mauritius, 480, "MU")                                                                                            \
    X(Mexico, 484, "MX")                                                                                               \
    X(Monaco, 492, "MC")                                                                                               \
    X(Mongolia, 496, "MN")                                                                                             \
    X(MoldovaRepublicof, 498, "MD")                                                                                    \
    X(Montenegro, 499, "ME")                                                                                           \
    X(Montserrat, 500, "MS")                                                                                           \
    X(Morocco, 504, "MA")                                                                                              \
    X(Mozambique, 508, "MZ")                                                                                           \
    X(Oman, 512, "OM")                                                                                                 \
    X(Namibia, 516, "NA")                                                                                              \
    X(Nauru, 520, "NR")                                                                                                \
    X(Nepal, 524, "NP")                                                                                                \
    X(Netherlands, 528, "NL")                                                                                          \
    X(Curacao, 531, "CW")                                                                                              \
    X(Aruba, 533, "AW")                                                                                                \
    X(SintMaartenDutchpart, 534, "SX")                                                                                 \
    X(BonaireSintEustatiusandSaba, 535, "BQ")                                                                          \
    X(NewCaledonia, 540, "NC")                                                                                         \
    X(Vanuatu, 548, "VU")                                                                                              \
    X(NewZealand, 554, "NZ")                                                                                           \
    X(Nicaragua, 558, "NI")                                                                                            \
    X(Niger, 562, "NE")                                                                                                \
    X(Nigeria, 566, "NG")                                                                                              \
    X(Niue, 570, "NU")                                                                                                 \
    X(NorfolkIsland, 574, "NF")                                                                                        \
    X(Norway, 578, "NO")                                                                                               \
    X(NorthernMarianaIslands, 580, "MP")                                                                               \
    X(UnitedStatesMinorOutlyingIslands, 581, "UM")                                                                     \
    X(MicronesiaFederatedStatesof, 583, "FM")                                                                          \
    X(MarshallIslands, 584, "MH")                                                                                      \
    X(Palau, 585, "PW")                                                                                                \
    X(Pakistan, 586, "PK")                                                                                             \
    X(Panama, 591, "PA")                                                                                               \
    X(PapuaNewGuinea, 598, "PG")                                                                                       \
    X(Paraguay, 600, "PY")                                                                                             \
    X(Peru, 604, "PE")                                                                                                 \
    X(Philippines, 608, "PH")                                                                                          \
    X(Pitcairn, 612, "PN")                                                                                             \
    X(Poland, 616, "PL")                                                                                               \
    X(Portugal, 620, "PT")                                                                                             \
    X(GuineaBissau, 624, "GW")                                                                                         \
    X(TimorLeste, 626, "TL")                                                                                           \
    X(PuertoRico, 630, "PR")                                                                                           \
    X(Qatar, 634, "QA")                                                                                                \
    X(Reunion, 638, "RE")                                                                                              \
    X(Romania, 642, "RO")                                                                                              \
    X(Russia, 643, "RU")                                                                                               \
    X(Rwanda, 646, "RW")                                                                                               \
    X(SaintBarthelemy, 652, "BL")                                                                                      \
    X(SaintHelenaAscensionandTristandaCunha, 654, "SH")                                                                \
    X(SaintKittsandNevis, 659, "KN")                                                                                   \
    X(Anguilla, 660, "AI")                                                                                             \
    X(SaintLucia, 662, "LC")                                                                                           \
    X(SaintMartinFrenchpart, 663, "MF")                                                                                \
    X(SaintPierreandMiquelon, 666, "PM")                                                                               \
    X(SaintVincentandtheGrenadines, 670, "VC")                                                                         \
    X(SanMarino, 674, "SM")                                                                                            \
    X(SaoTomeandPrincipe, 678, "ST")                                                                                   \
    X(SaudiArabia, 682, "SA")                                                                                          \
    X(Senegal, 686, "SN")                                                                                              \
    X(Serbia, 688, "RS")                                                                                               \
    X(Seychelles, 690, "SC")                                                                                           \
    X(SierraLeone, 694, "SL")                                                                                          \
    X(Singapore, 702, "SG")                                                                                            \
    X(Slovakia, 703, "SK")                                                                                             \
    X(VietNam, 704, "VN")                                                                                              \
    X(Slovenia, 705, "SI")                                                                                             \
    X(Somalia, 706, "SO")                                                                                              \
    X(SouthAfrica, 710, "ZA")                                                                                          \
    X(Zimbabwe, 716, "ZW")                                                                                             \
    X(Spain, 724, "ES")                                                                                                \
    X(SouthSudan, 728, "SS")                                                                                           \
    X(Sudan, 729, "SD")                                                                                                \
    X(WesternSahara, 732, "EH")                                                                                        \
    X(Suriname, 740, "SR")                                                                                             \
    X(SvalbardandJanMayen, 744, "SJ")                                                                                  \
    X(Eswatini, 748, "SZ")                                                                                             \
    X(Sweden, 752, "SE")                                                                                               \
    X(Switzerland, 756, "CH")                                                                                          \
    X(SyrianArabRepublic, 760, "SY")                                                                                   \
    X(Tajikistan, 762, "TJ")                                                                                           \
    X(Thailand, 764, "TH")                                                                                             \
    X(Togo, 768, "TG")                                                                                                 \
    X(Tokelau, 772, "TK")                                                                                              \
    X(Tonga, 776, "TO")                                                                                                \
    X(TrinidadandTobago, 780, "TT")                                                                                    \
    X(UnitedArabEmirates, 784, "AE")                                                                                   \
    X(Tunisia, 788, "TN")                                                                                              \
    X(Turkey, 792, "TR")                                                                                               \
    X(Turkmenistan, 795, "TM")                                                                                         \
    X(TurksandCaicosIslands, 796, "TC")                                                                                \
    X(Tuvalu, 798, "TV")                                                                                               \
    X(Uganda, 800, "UG")                                                                                               \
    X(Ukraine, 804, "UA")                                                                                              \
    X(NorthMacedonia, 807, "MK")                                                                                       \
    X(Egypt, 818, "EG")                                                                                                \
    X(UnitedKingdomofGreatBritainandNorthernIreland, 826, "GB")                                                        \
    X(Guernsey, 831, "GG")                                                                                             \
    X(Jersey, 832, "JE")                                                                                               \
    X(IsleofMan, 833, "IM")                                                                                            \
    X(TanzaniaUnitedRepublicof, 834, "TZ")                                                                             \
    X(UnitedStatesofAmerica, 840, "US")                                                                                \
    X(VirginIslandsUS, 850, "VI")                                                                                      \
    X(BurkinaFaso, 854, "BF")                                                                                          \
    X(Uruguay, 858, "UY")                                                                                              \
    X(Uzbekistan, 860, "UZ")                                                                                           \
    X(VenezuelaBolivarianRepublicof, 862, "VE")                                                                        \
    X(WallisandFutuna, 876, "WF")                                                                                      \
    X(Samoa, 882, "WS")                                                                                                \
    X(Yemen, 887, "YE")                                                                                                \
    X(Zambia, 894, "ZM")

/// A country by its ISO 3166-1 numeric code.
enum class ZECountry {
    ETC = -1,
#define VEXO_SDK_COUNTRY_MEMBER(name, number, code) name = number,
    VEXO_SDK_COUNTRIES(VEXO_SDK_COUNTRY_MEMBER)
#undef VEXO_SDK_COUNTRY_MEMBER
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
