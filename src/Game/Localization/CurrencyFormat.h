#pragma once

#include "Engine/Base/BigInteger.h"

#include <string>
#include <vector>

namespace VEXO::Game {

class Localization;

/// How the region writes large amounts: "1.234M" in groups of three digits, or "1[10^8] 2,345[10^4]" in groups of four.
struct CurrencyFormatConfig {
    enum class UnitConversionType { FourDigit = 1, ThreeDigit = 2 };

    struct Unit {
        int GroupId;
        /// The unit is worth 10 ^ (`UnitSpacing` * `Power`).
        int Power;
        std::string Symbol;
    };

    /// Throws `ArgumentError` for an unknown type.
    CurrencyFormatConfig(UnitConversionType type, int maxUnitGroup, std::string conversionMin);

    /// Only its length counts: an amount with that many digits is written with units.
    std::string ConversionMin;
    int UnitSpacing;
    int DecimalPoints;
    int MaxUnitsToDisplay;
    int MaxUnitGroup;
    /// Group 1 first.
    std::vector<Unit> Units;
};

namespace UnitLocalization {

/// The region's units for groups 1 to `MaxUnitGroup`.
std::vector<CurrencyFormatConfig::Unit> GetUnits(const Localization& localization,
                                                 const CurrencyFormatConfig& formatConfig);

} // namespace UnitLocalization

/// Amounts are digit texts of any length, and are cut, never rounded.
namespace CurrencyFormatHandler {

/// What a screen shows for an amount: the region's form, or the bare digits while the server has that switched off.
std::string FormatCurrency(const BigInteger& amount, bool showAll = false);
std::string FormatCurrency(const std::string& value, const CurrencyFormatConfig& formatConfig, bool showAll);

/// The region's form regardless of the switch. `showAll` writes every digit.
std::string Format(const std::string& value, const CurrencyFormatConfig& formatConfig, bool showAll);

/// The digits of the whole part, without sign or separators.
std::string GetDecimals(const std::string& value);
std::string AddThousandsSeparators(std::string value);

} // namespace CurrencyFormatHandler

} // namespace VEXO::Game
