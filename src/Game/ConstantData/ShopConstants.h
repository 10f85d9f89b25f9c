/*
 * Gives the shop, the VIP system and the web mall their shared codes: purchase sources,
 * currencies, popup types, benefit ids and reward states. Everything is a compile-time constant.
 * The benefit lists are built from the ids defined above them, so an id's text is written in one
 * place, and membership of a list decides how the benefit is treated.
 */
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace VEXO::Game {

/// Where a purchase began. The server counts two of these as one, and has no 6.
enum class CashShopSource {
    MobileCash = -1,
    HotAndNewBanner,
    HotAndNew,
    Vip,
    Item,
    VipExpired,
    VipBoostPage,
    // Set by hand to skip 6; VipToBeExpired then continues at 8. Because VipWorldTour is 7 as
    // well, the two compare equal, cannot both be labels in one switch, and cannot be told apart
    // from the number.
    VipTransferMarket = 7,
    VipWorldTour = 7,
    VipToBeExpired,
    TargetShop,
    TargetShopPopup,
};

/// Why the currency charge popup was opened.
enum class BillingSource { None = -1, ShopCharge, QuickCharge, BuyProduct, BuyStamina, WebMallCharge };

enum class VipSystemEventType {
    // Counts from 1, so a zero-initialized value matches none of the events.
    VipSystemWantsToShowExpiredPopup = 1,
    VipSystemWantsToShowSoonToBeExpiredPopup,
    VipSystemAlreadyShownExpiredPopup,
    VipSystemAlreadyShownSoonToBeExpiredPopup,
};

namespace ShopConstants {

/// Currency codes.
inline constexpr auto Bp = "BP";
inline constexpr auto Trophy = "TROPHY";
inline constexpr auto VellCash = "VELLCASH";
inline constexpr auto MobileCash = "MOBILECASH";
inline constexpr auto KalvorCash = "KALVOR";
inline constexpr auto Money = "MONEY";
inline constexpr auto Cash = "CASH";
inline constexpr auto StarPoint = "STARPOINT";
inline constexpr auto Vip = "VIP";
inline constexpr auto Ec = "EXCLUSIVECURRENCY";
inline constexpr auto Tc = "TC";

inline constexpr auto DefaultProductIconString = "default";
inline constexpr auto ProductCategoryTypeChain = "chain";
inline constexpr auto ProductCategoryTypeTargeted = "targeted";
inline constexpr auto PopupTypePurchase = "POPUP_TYPE_PURCHASE";
inline constexpr auto PopupTypeGift = "POPUP_TYPE_GIFT";
inline constexpr auto PopupTypeChargeCurrency = "POPUP_TYPE_CHARGE_CURRENCY";

inline constexpr int MaxPurchaseSelectableCount = 10;
/// The shop's strip has buttons for this many web-mall event tabs; later ones are neither shown nor marked.
inline constexpr std::size_t EventTabButtons = 3;
inline constexpr int MinPurchaseSelectableCount = 1;
inline constexpr int BuyingReasonCommon = 0;
inline constexpr int BuyingReasonTargetedPopup = 1;

} // namespace ShopConstants

namespace VipSystemConstants {

inline constexpr auto DorvaneVip = "zyvip";
inline constexpr int ExpirationCheckIntervalSeconds = 10;
inline constexpr int LastNonMobileVipIndex = 200;
inline constexpr int GroupIDIgr = 101;

// The prefix of an id does not tell an amount from a rate: BOOST_TRADE is an amount and BOOST_BP a
// rate. Only BoostAbsoluteValueBenefits decides, so a new benefit counted in whole units must be
// added there too.
inline constexpr auto DirectorBenefitEffectId = "BOOST_DIRECTOR";
inline constexpr auto PlayerExperienceBenefitEffectId = "BOOST_PLAYER";
inline constexpr auto BpRewardBenefitEffectId = "BOOST_BP";
inline constexpr auto FanBenefitEffectId = "BOOST_FAN";
inline constexpr auto BoxOfficeBenefitEffectId = "BOOST_OFFICE";
inline constexpr auto TransferMarketFeeBenefitEffectId = "BENEFIT_TRANSFERMARKET_FEE_RATIO";
inline constexpr auto WorldTourPlayTimesBenefitEffectId = "M_BENEFIT_WORLDTOUR_PLAYTIMES";
inline constexpr auto WorldTourPurchasableBenefitEffectId = "M_BENEFIT_WORLDTOUR_BUYTIMES";
inline constexpr auto TradeFeatureBenefitEffectId = "BOOST_TRADE";
inline constexpr auto SponsorBenefitEffectId = "BENEFIT_SPONSOR_MISSION_COUNT";

/// The benefits whose value is an amount. All others are rates.
inline constexpr std::array<std::string_view, 4> BoostAbsoluteValueBenefits = {
    WorldTourPlayTimesBenefitEffectId, WorldTourPurchasableBenefitEffectId, TradeFeatureBenefitEffectId,
    SponsorBenefitEffectId};
// Both ids are also in BoostAbsoluteValueBenefits, so their values are amounts.
inline constexpr std::array<std::string_view, 2> WorldTourFeatureBenefits = {WorldTourPlayTimesBenefitEffectId,
                                                                             WorldTourPurchasableBenefitEffectId};

} // namespace VipSystemConstants

namespace WebMallConstants {

inline constexpr int BannerMvipIndex = 4;
inline constexpr int CostTypeMc = 1001;
inline constexpr int CostTypeItem = 0;
inline constexpr int LinkTypeURL = 1;
inline constexpr int LinkTypeGacha = 3;
// No reset is 1 here, not 0; a zero matches none of the three types.
inline constexpr int GachaRollsResetTypeNone = 1;
inline constexpr int GachaRollsResetTypeDaily = 2;
inline constexpr int GachaRollsResetTypeWeekly = 3;
// The numbers do not follow a reward's progress: completed is the lowest. Compare for equality,
// and note that a zero-initialized state reads as completed.
inline constexpr int RewardStateCompleted = 0;
inline constexpr int RewardStateAvailable = 1;
inline constexpr int RewardStateNotEnough = 2;

} // namespace WebMallConstants

} // namespace VEXO::Game
