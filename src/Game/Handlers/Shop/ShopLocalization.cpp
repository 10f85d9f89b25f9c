/*
 * Turns values of the shop and the transfer market into localized text. The functions pick a
 * localization key from their arguments, format the numbers, dates or spans that go into it, and
 * pass both to LocalizeKey. Nothing is kept between calls, so their order does not matter. The two
 * texts for time left share TimeLeft and differ in key prefix and separator, and
 * GetChainServerLimit falls back on ItemRemainInfoToText.
 */
#include "Game/Handlers/Shop/ShopLocalization.h"

#include "Engine/Base/Strings.h"
#include "Game/Localization/CurrencyFormat.h"
#include "Game/Localization/KeyTable.h"
#include "Game/Localization/Localization.h"
#include "Game/Localization/TimeLocalization.h"

namespace VEXO::Game {

namespace ShopLocalization {

using CurrencyFormatHandler::FormatCurrency;

namespace {

/// The span in its largest unit and the next. A unit's text may end with the blank that parts it from the next
/// number, which the last part does not keep.
std::string TimeLeft(TimeSpan left, const std::string& keyPrefix, const char* separator) {
    // The unit is appended to the prefix as it stands, so keyPrefix has to end with its
    // underscore.
    const auto part = [&](int count, const char* unit) {
        return std::to_string(count) + LocalizeKey(keyPrefix + unit);
    };
    if (left <= 0_s)
        return {};
    // Two units are shown and the rest is cut off, not rounded: 2 days, 5 hours and 40 minutes
    // give 2 with DAY and 5 with HOUR.
    if (left.Days() >= 1)
        return Strings::Trim(part(left.Days(), "DAY") + separator + part(left.Hours(), "HOUR"));
    if (left.Hours() >= 1)
        return Strings::Trim(part(left.Hours(), "HOUR") + separator + part(left.Minutes(), "MINUTE"));
    // A span above zero but below a minute has a text of its own, so 40 seconds do not read as 0
    // minutes.
    return left.Minutes() >= 1 ? part(left.Minutes(), "MINUTE") : LocalizeKey(keyPrefix + "LESS1MINUTE");
}

} // namespace

std::string GetImpossiblePurchaseConditionExtraInfo() {
    return LocalizeKey("M_CASHSHOP_CONDITION_PURCHASE_IMPOSSIBLE");
}

std::string GetAccountPurchaseLimitExtraInfo(std::int64_t limitLeft) {
    return LocalizeKey("M_LIMIT_COUNT_PER_SERVER_BUY_POPUP_ACCOUNT_COUNT_NEW", {FormatCurrency(limitLeft)});
}

std::string ItemRemainInfoToText(const ItemRemainInfo& remainInfo, const std::string& strForceKey) {
    const char* key = remainInfo.IsRemaining ? "M_LIMIT_COUNT_PER_SERVER_COUNT" : "M_LIMIT_COUNT_PER_SERVER_COUNT_OVER";
    // The count can have run past the maximum: MaxCount 10 with CurrentCount 12 shows 0 left, not
    // -2.
    const int left = std::max(remainInfo.MaxCount - remainInfo.CurrentCount, 0);
    return LocalizeKey(strForceKey.empty() ? key : strForceKey,
                       {FormatCurrency(left, true), FormatCurrency(remainInfo.MaxCount, true)});
}

std::string GetTimeString(TimeSpan remainingTime) {
    return TimeLeft(remainingTime, "M_CASHSHOP_PRODUCT_LIMIT_TIME_", "");
}

std::string GetChainProgressLabel(bool isChainOver, int currentStep, int chainLength) {
    // Step 0 in a chain of 5 gives the arguments 1 and 5. The text of a finished chain gets the
    // same two.
    return LocalizeKey(isChainOver ? "M_CASHSHOP_CHAIN_BUY_COMPLETE" : "M_CASHSHOP_CHAIN_NUM",
                       {currentStep + 1, chainLength});
}

std::string GetChainCountLimit(int maxCount, int currentCount) {
    // Returning here keeps the difference below above zero: 5 of 5 takes the finished text, 3 of 5
    // leaves 2.
    if (currentCount >= maxCount)
        return LocalizeKey("M_CASHSHOP_CHAINPRODUCT_BUY_COMPLETE");
    return LocalizeKey("M_LIMIT_COUNT_PER_ACCOUNT_COUNT_NEW", {FormatCurrency(maxCount - currentCount, true)});
}

std::string GetChainServerLimit(const ItemRemainInfo& serverLimitInfo, bool chainNotOver) {
    if (serverLimitInfo.IsRemaining && chainNotOver)
        return LocalizeKey("M_LIMIT_COUNT_PER_SERVER_CHAIN_COUNT_OVER");
    return ItemRemainInfoToText(serverLimitInfo);
}

std::string GetChainTimeLimit(DateTime limit) {
    return LocalizeKey("CASHSHOP_TOOLTIP_LIMITTIME_PURCHASE", CraftingLocalization::DateAndClock(limit));
}

std::string CalculateLeftTime(const std::optional<DateTime>& limit, DateTime currentDate) {
    return limit ? TimeLeft(*limit - currentDate, "CASHSHOP_PRODUCT_LIMIT_TIME_", " ") : "";
}

std::string GetHiddenHintTitle() {
    return LocalizeKey("M_CASHSHOP_CHAINPRODUCT_LOCK_MSG");
}

std::string GetHiddenHintDescription() {
    return LocalizeKey("M_CASHSHOP_CHAINPRODUCT_HIDDEN_TITLE");
}

} // namespace ShopLocalization

// Answers the localized text for the sale type, not the key itself.
std::string TransferMarketLocalization::GetKeyBasedOnSaleType(TransferOrderSellPriceType saleType) {
    using enum TransferOrderSellPriceType;
    return LocalizeKey(ChooseKey(saleType, {{Fair, "M_TRANSFERMARKET_TRADEPOPUP_BUNDLING_SELLSYSTEM_FAIRPRICE"},
                                            {Lower, "M_TRANSFERMARKET_TRADEPOPUP_BUNDLING_SELLSYSTEM_LOWERLIMIT"},
                                            {Base, "M_TRANSFERMARKET_TRADEPOPUP_BUNDLING_SELLSYSTEM_VALUEPRICE"},
                                            {Upper, "M_TRANSFERMARKET_TRADEPOPUP_BUNDLING_SELLSYSTEM_UPPERLIMIT"}}));
}

} // namespace VEXO::Game
