#pragma once

#include <array>
#include <string>

namespace VEXO::Game {

/// How a price text of the platform's store is shown: its digits, with the country of its currency sign, or with
/// whatever stands before or after them.
class ShopBillingCurrencies {
public:
    enum class Country { None, China, Korea, UnitedStates };

    struct PriceInfo {
        std::string Value;
        Country Icon = Country::None;
        std::string Prefix;
        std::string Postfix;
    };

    /// A currency sign and the country that it stands for.
    struct Sign {
        std::string Text;
        Country Icon = Country::None;
    };

    /// The signs in the order in which they are tried: the localized "MONEY_CNY", "MONEY_KRW" and "MONEY_USD", then
    /// the full-width won sign.
    static std::array<Sign, 4> Signs(const std::string& cny, const std::string& krw, const std::string& usd);
    /// A sign at the start or the end leaves the digits and its icon. Otherwise what comes before the digits is the
    /// prefix, or else what comes after them the postfix; a sign inside the price matches nothing.
    static PriceInfo GetPriceInfo(const std::string& price, const std::array<Sign, 4>& signs);
    /// The country of the region's own money, for a store price whose text the store has not told yet: China in
    /// "cn", Korea in "kr", the United States anywhere else.
    static Country GetPriceTypeIcon(const std::string& region);
    /// From the first digit to the last; the whole text when it has none.
    static std::string TrimNonDigitsFromStartAndEnd(const std::string& text);
};

} // namespace VEXO::Game
