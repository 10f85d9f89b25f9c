#pragma once

#include "Core/UI/ComponentEx.h"
#include "Engine/Base/BigInteger.h"
#include "Game/ConstantData/CurrencyItemID.h"
#include "Game/UI/CommonComponents/CdnImage.h"
#include "Game/UI/CommonComponents/Recoloring.h"

namespace VEXO::Game::UI {

/// The icons of the currencies, from content/config/CurrencyIcons.json.
namespace CurrencyIconsRegistry {

VEXO_ENUM(Size, Small, Medium, Large);

/// The combined icon stands for the sum of the kinds of cash. Warns, and is empty, when there is none.
Sprite GetCurrencyIcon(CurrencyItemID currencyID, Size size = Size::Small, bool isCombined = false);

} // namespace CurrencyIconsRegistry

/// An amount in the region's format. It attaches itself to any label, which may declare the settings below.
class CurrencyValueDisplay final : public Component {
public:
    static constexpr bool AttachesOnDemand = true;

    /// `value` is decimal digits, perhaps with a sign, separators or a fraction.
    void SetValue(const std::string& value, std::optional<PartialTextRecolor> textRecolor = {});
    void SetValue(const BigInteger& value, std::optional<PartialTextRecolor> textRecolor = {}) {
        SetValue(value.ToString(), std::move(textRecolor));
    }

    /// Every digit in place of units, from the next `SetValue` on.
    void SetShowAll(bool isShowAll) { *_showAll = isShowAll; }
    void ConvertShowAll() { SetShowAll(!*_showAll); }
    void SetPrefix(const std::string& prefix);
    /// With a colour, the postfix stands in it, such as a currency's name in a quieter tone than its amount.
    void SetPostfix(const std::string& postfix, std::optional<Color> color = {});
    void SetTextColor(Color color) const { Text(GetNode()).SetColor(color); }

private:
    void RefreshText() const;

    Bound<std::string> _prefix{this, "prefix", IfPresent};
    Bound<std::string> _postfix{this, "postfix", IfPresent};
    Bound<bool> _showAll{this, "showAll", false};
    Bound<bool> _hideIfBelowConversionMinimum{this, "hideIfBelowConversionMinimum", false};
    Bound<bool> _allowPartialTextRecoloring{this, "allowPartialTextRecoloring", false};
    std::string _formattedValue = "0";
    std::optional<PartialTextRecolor> _partialTextRecolor;
    std::optional<Color> _postfixColor;
};

/// Several displays of one amount, such as a price in units above the exact one.
class CurrencyDisplay final : public Component {
public:
    void SetValue(const std::string& value, const std::optional<PartialTextRecolor>& partialTextRecolor = {}) const;
    void SetValue(const BigInteger& value, const std::optional<PartialTextRecolor>& partialTextRecolor = {}) const {
        SetValue(value.ToString(), partialTextRecolor);
    }
    void SetPrefix(const std::string& prefix) const;
    void SetPostfix(const std::string& postfix, std::optional<Color> color = {}) const;
    void SetTextColor(Color color) const;

private:
    Bound<std::vector<CurrencyValueDisplay>> _valueDisplays{this, "valueDisplays"};
};

/// Attaches itself to a `CurrencyDisplay`.
class HighlightableCurrency final : public Highlightable {
public:
    void SetColor(bool highlight) const override { Currency()->SetTextColor(ColorFor(highlight)); }
    Handle<CurrencyDisplay> Currency() const { return GetNode().GetComponent<CurrencyDisplay>(); }
};

/// A price: the icon of what pays, and the amount in a colour that tells whether the user can afford it.
class PriceDisplay final : public Core::UI::ComponentEx {
public:
    void SetData(std::int64_t itemCode, std::int64_t count, bool isEnough) const;
    /// Leaves the icon as it is.
    void SetData(const BigInteger& count, bool isEnough) const;

private:
    Bound<CdnImage> _cdnIcon{this, "cdnIcon"};
    Bound<CurrencyValueDisplay> _valueDisplay{this, "label"};
    Bound<Color> _enoughColor{this, "enoughColor"};
    Bound<Color> _notEnoughColor{this, "notEnoughColor"};
};

/// The icon of a currency. It attaches itself to any `Picture`.
class CurrencyIcon final : public Component {
public:
    static constexpr bool AttachesOnDemand = true;

    void SetCurrency(CurrencyItemID currencyId, CurrencyIconsRegistry::Size size = CurrencyIconsRegistry::Size::Small,
                     bool isCombined = false);
    CurrencyItemID SelectedCurrency() const { return _selectedCurrency; }
    void OverrideSprite(const Sprite& sprite) const { Image(GetNode()).SetSprite(sprite); }
    void SetColor(Color color) const { GetNode().SetColor(color); }

private:
    CurrencyItemID _selectedCurrency{};
};

} // namespace VEXO::Game::UI
