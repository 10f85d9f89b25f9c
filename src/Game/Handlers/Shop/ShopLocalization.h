/*
 * Holds the texts of the shop and of the transfer market in two namespaces, as constants and as
 * functions. The constants are plain strings that have not been through LocalizeKey, while the
 * functions answer text that is already localized. ItemRemainInfo is an alias of the shop
 * handler's own type, so a change of its fields reaches ItemRemainInfoToText and
 * GetChainServerLimit.
 */
#pragma once

#include "Engine/Base/DateTime.h"
#include "Engine/Base/TimeSpan.h"
#include "Game/ConstantData/TransferMarketConstants.h"
#include "Game/Handlers/Shop/ShopHandler.h"

#include <optional>
#include <string>

namespace VEXO::Game {

namespace ShopLocalization {

using ItemRemainInfo = ShopHandler::ItemRemainInfo;

// With auto these constants are of type const char*, so == between two of them compares addresses
// and not letters. Make one side a std::string or std::string_view before comparing.
inline constexpr auto ReturnPolicyLinkKey = "M_CASHSHOP_CHARGE_INTRO_SALES_RETURN_LINK";
inline constexpr auto ChinaCurrencyKey = "MONEY_CNY";
inline constexpr auto KoreaCurrencyKey = "MONEY_KRW";
inline constexpr auto UnitedStatesCurrencyKey = "MONEY_USD";
// Some of these reasons begin alike, such as NOT_ENOUGH_MONEY and NOT_ENOUGH_MC, so a test has to
// compare the whole text and not a prefix.
inline constexpr auto PurchaseReasonNotEnoughMoney = "NOT_ENOUGH_MONEY";
inline constexpr auto PurchaseReasonNotEnoughVc = "NOT_ENOUGH_VC";
inline constexpr auto PurchaseReasonNotEnoughMc = "NOT_ENOUGH_MC";
inline constexpr auto PurchaseReasonNotEnoughCash = "NOT_ENOUGH_CASH";
inline constexpr auto PurchaseReasonNotEnoughStarPoint = "NOT_ENOUGH_STARPOINT";
inline constexpr auto PurchaseReasonNotEnoughExclusiveCurrency = "NOT_ENOUGH_EXCLUSIVE_CURRENCY";
// The leading $ belongs to the string, here and in the other constants that carry it. The keys
// that the functions of this namespace pass to LocalizeKey are written without it, so adding or
// dropping it changes what a user of the constant passes on.
inline constexpr auto VellCashHintEmptyDescription = "$M_CASHSHOP_FREEVC_EMPTY";
inline constexpr auto VellCashHintExpireTitle = "$M_CASHSHOP_VC_EXPIRE";
inline constexpr auto VellCashHintExtraInfo = "$M_CASHSHOP_VC_EXPIRE_INTRO";
inline constexpr auto MobileCashHintExpireTitle = "$M_CASHSHOP_MC_EXPIRE";
inline constexpr auto MobileCashHintEmptyDescription = "$M_CASHSHOP_FREEMC_EMPTY";
inline constexpr auto WebMallButtonPurchaseOneTimeKey = "$M_CASHSHOP_WEBMALL_BUTTON_PURCHASE_1TIME";
inline constexpr auto WebMallButtonPurchaseMultipleTimesKey = "$M_CASHSHOP_WEBMALL_BUTTON_PURCHASE_CUSTOM_TIME";
inline constexpr auto WebMallDefaultCurrencyKey = "$M_CASHSHOP_DEFAULT_CURRENCY_WEBMALL_ITEM";

std::string GetImpossiblePurchaseConditionExtraInfo();
// The number is formatted as given, without the floor of zero that ItemRemainInfoToText applies,
// so the caller settles what is left.
std::string GetAccountPurchaseLimitExtraInfo(std::int64_t limitLeft);
// An empty strForceKey leaves the choice of the text to IsRemaining. A forced key replaces that
// choice but gets the same two arguments, first the count left and then the maximum, so its text
// has to suit them in that order.
std::string ItemRemainInfoToText(const ItemRemainInfo& remainInfo, const std::string& strForceKey = {});
/// Empty once the time is up.
std::string GetTimeString(TimeSpan remainingTime);

// A chain is a series of products that are bought in turn. Its steps count from 0.

std::string GetChainProgressLabel(bool isChainOver, int currentStep, int chainLength);
// The maximum comes first and the current count second. Both are int, so the compiler does not
// notice when they change places.
std::string GetChainCountLimit(int maxCount, int currentCount);
std::string GetChainServerLimit(const ItemRemainInfo& serverLimitInfo, bool chainNotOver);
// Names the moment itself and does not look at the clock, so a limit that has passed still gives a
// text, unlike CalculateLeftTime.
std::string GetChainTimeLimit(DateTime limit);
/// Empty without a limit, and once it has passed.
std::string CalculateLeftTime(const std::optional<DateTime>& limit, DateTime currentDate);
std::string GetHiddenHintTitle();
std::string GetHiddenHintDescription();

} // namespace ShopLocalization

namespace TransferMarketLocalization {

inline constexpr auto BodyTypeFilterTitleKey = "TRANSFERMARKET_DETAIL_SEARCH_BODYTYPE_BODYTYPE";
inline constexpr auto BodyTypeFilterDescKey = "M_TM_SEARCH_BUILD_BOTTOM_TEXT";
inline constexpr auto ClassFilterEmptyTextKey = "M_TM_SEARCH_CLASS_DEFAULT";
inline constexpr auto ClassFilterMultipleChoiceKey = "M_TM_SEARCH_CLASS_MULTI";
inline constexpr auto FootAbilityLevelFilterTitleKey = "TRANSFERMARKET_DETAIL_SEARCH_FOOTABILITY_TITLE";
inline constexpr auto FootAbilityLevelFilterRightFootKey = "TRANSFERMARKET_DETAIL_SEARCH_FOOTABILITY_RIGHT";
inline constexpr auto FootAbilityLevelFilterLeftFootKey = "TRANSFERMARKET_DETAIL_SEARCH_FOOTABILITY_LEFT";
inline constexpr auto FootAbilityLevelFilterRightFootDropdownKey = "M_TM_SEARCH_FOOT_SEARCH_R";
inline constexpr auto FootAbilityLevelFilterLeftFootDropdownKey = "M_TM_SEARCH_FOOT_SEARCH_L";
inline constexpr auto SearchBarSearchScreenPlaceholderKey = "M_TRANSFER_MARKET_SEARCH_NAME_INPUT";
inline constexpr auto SearchBarOtherScreenPlaceholderKey = "M_TRANSFER_MARKET_NAME_INPUT";
inline constexpr auto SkillFilterTitleKey = "M_TM_SEARCH_SKILL_TITLE";
inline constexpr auto SkillFilterDescKey = "M_TM_SEARCH_SKILL_BOTTOM_TEXT";
inline constexpr auto StatFilterTitleKey = "M_TM_SEARCH_STAT_TITLE";
inline constexpr auto StatFilterStat1Key = "M_TM_SEARCH_STAT_TITLE_1";
inline constexpr auto StatFilterStat2Key = "M_TM_SEARCH_STAT_TITLE_2";
inline constexpr auto StatFilterStat3Key = "M_TM_SEARCH_STAT_TITLE_3";
inline constexpr auto StatFilterMinKey = "$M_TM_SEARCH_STAT_TITLE_MIN";
inline constexpr auto StatFilterMaxKey = "$M_TM_SEARCH_STAT_TITLE_MAX";
// A literal text, although the constants around it hold keys.
inline constexpr auto StatFilterNoValueInputText = "--";
inline constexpr auto TeamColorFilterPopupTitleKey = "$M_TEAMCOLOR_FILTER_TITLE";
// Has the same key as TeamsAndLeagueFilterDefaultButtonText, so a new wording under that key
// changes both.
inline constexpr auto TeamColorFilterDefaultButtonText = "$M_TRANSFER_MARKET_ALL";
inline constexpr auto TeamsAndLeagueFilterPopupTitleKey = "$M_TM_SEARCH_CLUB_TITLE";
inline constexpr auto TeamsAndLeagueFilterDefaultButtonText = "$M_TRANSFER_MARKET_ALL";
inline constexpr auto TeamsAndLeagueFilterMultipleItemsSelectedButtonText = "$M_TM_SEARCH_CLUB_MULTI";
inline constexpr auto TraitsFilterPopupTitleKey = "M_TM_SEARCH_TRAIT_TITLE_";
inline constexpr auto TraitsFilterButtonDefaultKey = "M_TM_SEARCH_TRAIT_TITLE_";

/// Empty for a price that the user chose freely.
std::string GetKeyBasedOnSaleType(TransferOrderSellPriceType saleType);

} // namespace TransferMarketLocalization

} // namespace VEXO::Game
