/*
 * Writes amounts held as digit texts with the region's unit names, without ever converting them to
 * a number, so their length is not limited. FormatCurrency checks the feature switch and hands
 * over to Format, which splits off the sign and chooses between plain separators and units.
 * FormatCurrencyGroups then writes one unit at a time, calling itself for the remaining digits.
 * The units come from GetUnits, which needs a configuration that is already constructed.
 */
#include "Game/Localization/CurrencyFormat.h"

#include "Engine/Base/Strings.h"
#include "Engine/Base/Unicode.h"
#include "Game/ConstantData/FeatureSetHandler.h"
#include "Game/Localization/Localization.h"
#include "Game/Logger/Loggers.h"

#include <fmt/core.h>

#include <algorithm>

namespace VEXO::Game {

using Unit = CurrencyFormatConfig::Unit;

// Units stays empty here and has to be filled afterwards; until then amounts are written in full
// with separators.
CurrencyFormatConfig::CurrencyFormatConfig(UnitConversionType type, int maxUnitGroup, std::string conversionMin)
    : ConversionMin(std::move(conversionMin)), MaxUnitGroup(maxUnitGroup) {
    const bool isFourDigit = type == UnitConversionType::FourDigit;
    if (!isFourDigit && type != UnitConversionType::ThreeDigit)
        throw ArgumentError(fmt::format("Unknown unit conversion type {}", static_cast<int>(type)));
    UnitSpacing = isFourDigit ? 4 : 3;
    DecimalPoints = isFourDigit ? 0 : 3;
    MaxUnitsToDisplay = isFourDigit ? 2 : 1;
}

namespace UnitLocalization {

namespace {

/// Groups of three have no unit for thousands.
int GetUnitPower(int groupId, const CurrencyFormatConfig& formatConfig) {
    return formatConfig.UnitSpacing == 3 ? groupId + 1 : groupId;
}

std::string GetUnitString(const Localization& localization, int groupId) {
    const std::string key = fmt::format("CONVERSION_{0}_{1}", Unicode::ToUpper(localization.GetRegion()), groupId);
    if (std::string text = localization.GetString(key); !text.empty())
        return text;
    // The key stands in for the symbol, so a missing text shows up on screen instead of leaving a
    // bare, much smaller number.
    Loggers::DefaultLogger.LogWarning("Failed to find unit string \"" + key +
                                      "\" in localization tables. Using the name of the key instead.");
    return key;
}

} // namespace

std::vector<Unit> GetUnits(const Localization& localization, const CurrencyFormatConfig& formatConfig) {
    std::vector<Unit> units;
    for (int groupId = 1; groupId <= formatConfig.MaxUnitGroup; ++groupId)
        units.push_back({groupId, GetUnitPower(groupId, formatConfig), GetUnitString(localization, groupId)});
    return units;
}

} // namespace UnitLocalization

namespace CurrencyFormatHandler {

namespace {

std::string CleanupCurrencyValue(std::string value) {
    std::erase_if(value, [](char character) { return character == ',' || character == ' '; });
    return value;
}

std::string SignOf(const std::string& value) {
    return value.substr(0, value.starts_with('+') || value.starts_with('-') ? 1 : 0);
}

/// The unit of the amount's own group of digits when the region allows it, else the biggest unit it allows; null
/// when it allows none.
const Unit* GetBiggestApplicableUnit(const std::string& digits, const CurrencyFormatConfig& config) {
    // Subtracting one keeps a full group in its own unit: in groups of four, 8 digits give power 1
    // and 9 digits give power 2.
    const auto power = (std::ssize(digits) - 1) / config.UnitSpacing;
    const auto isAllowed = [&](const Unit& unit) { return unit.GroupId <= config.MaxUnitGroup; };
    if (const auto own = std::ranges::find(config.Units, power, &Unit::Power);
        own != config.Units.end() && isAllowed(*own))
        return &*own;
    const Unit* biggest = nullptr;
    for (const Unit& unit : config.Units)
        if (isAllowed(unit) && (!biggest || unit.Power > biggest->Power))
            biggest = &unit;
    return biggest;
}

std::string FormatCurrencyGroups(const std::string& digits, const CurrencyFormatConfig& config, int remainingGroups) {
    const Unit* unit = GetBiggestApplicableUnit(digits, config);
    // An amount below its unit (four to six digits in groups of three, whose smallest unit is the million) would
    // show the unit's name alone: it is written in full instead.
    if (!unit || config.UnitSpacing * unit->Power >= std::ssize(digits))
        return AddThousandsSeparators(digits);

    // At least 1, thanks to the check above. It can exceed the group size when the biggest allowed
    // unit is small for the amount, hence the separators in the whole part.
    const auto wholeLength = digits.size() - config.UnitSpacing * unit->Power;
    std::string decimals = digits.substr(wholeLength, config.DecimalPoints);
    // For "000" nothing is found, and npos + 1 wraps to 0, so the whole fraction is erased:
    // 1200000 keeps ".2" and 1000000 no fraction.
    decimals.erase(decimals.find_last_not_of('0') + 1);
    const std::string head =
        AddThousandsSeparators(digits.substr(0, wholeLength)) + (decimals.empty() ? "" : "." + decimals) + unit->Symbol;

    // Leading zeros must go because the digit count picks the next unit. In groups of four,
    // 123456789 writes 1 with the 10^8 unit, then 2,345 with the 10^4 unit, and drops 6789 as no
    // groups remain.
    const auto rest = digits.find_first_not_of('0', wholeLength);
    if (remainingGroups == 1 || rest == std::string::npos)
        return head;
    return head + " " + FormatCurrencyGroups(digits.substr(rest), config, remainingGroups - 1);
}

} // namespace

std::string FormatCurrency(const BigInteger& amount, bool showAll) {
    return FormatCurrency(amount.ToString(), Core::ServiceLocator::Get<Localization>().GetCurrencyFormatConfig(),
                          showAll);
}

std::string FormatCurrency(const std::string& value, const CurrencyFormatConfig& formatConfig, bool showAll) {
    const auto& features = Core::ServiceLocator::Get<FeatureSetHandler>();
    // The value is returned untouched here, with any sign and separators it came with.
    if (value.empty() || !features.CheckFeatureById(FeatureSetConstants::FeatureSetIdBpConversion))
        return value;
    return Format(value, formatConfig, showAll);
}

std::string Format(const std::string& value, const CurrencyFormatConfig& formatConfig, bool showAll) {
    const std::string sign = SignOf(CleanupCurrencyValue(value));
    const std::string digits = GetDecimals(value);
    // With a ConversionMin of seven characters, 999999 becomes 999,999 while 1000000 is written
    // with a unit.
    if (showAll || digits.size() < formatConfig.ConversionMin.size())
        return sign + AddThousandsSeparators(digits);
    return sign + FormatCurrencyGroups(digits, formatConfig, formatConfig.MaxUnitsToDisplay);
}

std::string GetDecimals(const std::string& value) {
    const std::string cleaned = CleanupCurrencyValue(value);
    // The point is cut off before the sign is skipped: "-1,234.56" gives 1234.
    return cleaned.substr(0, cleaned.find('.')).substr(SignOf(cleaned).size());
}

std::string AddThousandsSeparators(std::string value) {
    // Only the first fraction is kept: "1234.5.6" is 1,234.5.
    if (const auto point = value.find('.'); point != std::string::npos)
        value.erase(std::min(value.find('.', point + 1), value.size()));
    const auto firstDigit = SignOf(value).size();
    // Works from the right, so an insertion never shifts the positions still to come. The sign is
    // not counted, so -123456 becomes -123,456 without a comma after the minus. The text must not
    // contain separators yet.
    for (auto end = std::min(value.find('.'), value.size()); end > firstDigit + 3; end -= 3)
        value.insert(end - 3, ",");
    return value;
}

} // namespace CurrencyFormatHandler

} // namespace VEXO::Game
