/*
 * Splits a store's price text into the amount and either the country of its currency sign or the
 * text around the digits. GetPriceInfo tries the signs in the order that Signs gives them, and
 * falls back to cutting at the first or last digit. The amounts it cuts out go through
 * TrimNonDigitsFromStartAndEnd, so separators inside a number survive while spaces around it go.
 */
#include "Game/Handlers/Shop/ShopBillingCurrencies.h"

#include "Core/Logger/Loggers.h"

#include <algorithm>

namespace VEXO::Game {
namespace {

// Only ASCII digits count, so no byte of a multi-byte UTF-8 sign can pass for one.
bool IsDigit(char character) {
    return character >= '0' && character <= '9';
}

} // namespace

std::array<ShopBillingCurrencies::Sign, 4> ShopBillingCurrencies::Signs(const std::string& cny, const std::string& krw,
                                                                        const std::string& usd) {
    return {{{cny, Country::China}, {krw, Country::Korea}, {usd, Country::UnitedStates}, {"\uFFE6", Country::Korea}}};
}

ShopBillingCurrencies::PriceInfo ShopBillingCurrencies::GetPriceInfo(const std::string& price,
                                                                     const std::array<Sign, 4>& signs) {
    for (const Sign& sign : signs) {
        const std::size_t at = price.find(sign.Text);
        if (at == std::string::npos)
            continue;
        if (at == 0)
            return {TrimNonDigitsFromStartAndEnd(price.substr(sign.Text.size())), sign.Icon};
        if (at == price.size() - sign.Text.size())
            return {TrimNonDigitsFromStartAndEnd(price.substr(0, at)), sign.Icon};
        Core::Loggers::DefaultLogger.LogWarning("Currency sign in the middle of the price is not supported: " + price);
        // The first sign found ends the search even here, and the price goes on to the split by
        // digits.
        break;
    }
    const std::size_t firstDigit = std::ranges::find_if(price, IsDigit) - price.begin();
    if (firstDigit > 0) {
        // A non-empty price without digits lands here too: all of it becomes the prefix, and the
        // value is empty.
        const std::string leading = price.substr(0, firstDigit);
        return {TrimNonDigitsFromStartAndEnd(price.substr(firstDigit)), Country::None, leading + " "};
    }
    const auto lastDigit = std::find_if(price.rbegin(), price.rend(), IsDigit);
    // "9.99EUR" gives 4, one past the last digit, so the value is "9.99" and the postfix " EUR".
    const std::size_t trailingStart = price.rend() - lastDigit;
    if (trailingStart == price.size())
        return {price};
    return {TrimNonDigitsFromStartAndEnd(price.substr(0, trailingStart)), Country::None, "",
            " " + price.substr(trailingStart)};
}

ShopBillingCurrencies::Country ShopBillingCurrencies::GetPriceTypeIcon(const std::string& region) {
    if (region == "cn")
        return Country::China;
    return region == "kr" ? Country::Korea : Country::UnitedStates;
}

std::string ShopBillingCurrencies::TrimNonDigitsFromStartAndEnd(const std::string& text) {
    const auto first = std::ranges::find_if(text, IsDigit);
    if (first == text.end())
        return text;
    const auto last = std::find_if(text.rbegin(), text.rend(), IsDigit);
    return std::string(first, last.base());
}

} // namespace VEXO::Game
