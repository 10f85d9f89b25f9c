/*
 * Shows amounts of currency, with their icons, prefixes, postfixes and colours. A value display
 * keeps the formatted amount apart from its decorations and rebuilds the whole label whenever one
 * of them changes, so the setters may be called in any order. `CurrencyDisplay` passes each call
 * on to all its value displays, and `PriceDisplay` joins an item's icon with an amount. Icons are
 * looked up in a config file by currency and size.
 */
#include "Game/UI/CommonComponents/Currencies.h"

#include "Engine/Base/Unicode.h"
#include "Engine/Scene/Markup.h"
#include "Game/ConfigFile.h"
#include "Game/Localization/CurrencyFormat.h"
#include "Game/Localization/Localization.h"
#include "Game/Logger/Loggers.h"
#include "Game/Store/Account/AccountState.h"
#include "Game/Store/Items/ItemsState.h"

#include <fmt/format.h>

#include <algorithm>

namespace VEXO::Game::UI {

/// The user's coaching points, kept current.
class CPCurrency final : public Core::UI::ComponentEx {
    void Start() override {
        // The subscription sets the label again whenever the selected amount changes, so nothing
        // else has to refresh it.
        Observe(GetStore<AccountState::Store>().SelectCurrencyCp(),
                [this](std::int64_t amount) { _currencyText->SetText(std::to_string(amount)); });
    }

    Bound<Text> _currencyText{this, "label"};
};

/// Shows one of two items, and the other at each tap on a button.
class ObjectsToggler final : public Component {
    void Start() override {
        // Brings both items in line with the declared start state, whatever visibility the layout
        // gave them.
        Apply();
        _button->OnClick([this] {
            *_showingObject1 = !*_showingObject1;
            Apply();
        });
    }

    void Apply() const {
        _object1->SetActive(*_showingObject1);
        _object2->SetActive(!*_showingObject1);
    }

    Bound<Button> _button{this, "button"};
    Bound<Node> _object1{this, "object1"};
    Bound<Node> _object2{this, "object2"};
    Bound<bool> _showingObject1{this, "showingObject1", true};
};

VEXO_COMPONENT(CPCurrency)
VEXO_COMPONENT(ObjectsToggler)
VEXO_COMPONENT(CurrencyValueDisplay)
VEXO_COMPONENT(CurrencyDisplay)
VEXO_COMPONENT(PriceDisplay)
VEXO_COMPONENT(CurrencyIcon)

Sprite CurrencyIconsRegistry::GetCurrencyIcon(CurrencyItemID currencyID, Size size, bool isCombined) {
    // Read on the first call and kept while the program runs, so later lookups do not read the
    // file again.
    static const Json registry = ReadConfigFile("CurrencyIcons");
    const Json& sprites = registry[isCombined ? "combinedIcons" : "icons"][EnumName(currencyID)];
    // A size outside the enum falls back to `Small`. The keys for sizes are in lower case, unlike
    // those for currencies, which use the enum's name as it is.
    const Json& art = sprites[Unicode::ToLower(EnumName(IsEnumDefined(size) ? size : Size::Small))];
    if (art.IsString())
        return Sprite::Load(art.AsString());

    // Tells the two gaps apart: a currency without any entry, or an entry that lacks this size.
    // Either way the caller gets an empty sprite and no exception.
    Loggers::DefaultLogger.LogWarning(fmt::format(
        "Currency icon {} (combined: {}) {} missing from CurrencyIconsRegistry", EnumName(currencyID),
        isCombined ? "True" : "False", sprites.HasValue() ? "size: " + EnumName(size) + " sprite" : "entry"));
    return {};
}

void CurrencyValueDisplay::SetValue(const std::string& value, std::optional<PartialTextRecolor> textRecolor) {
    const CurrencyFormatConfig& format = Core::ServiceLocator::Get<Localization>().GetCurrencyFormatConfig();
    // Replaces the earlier recolouring even when none is given, so a colour from the last value
    // does not linger on the new one.
    _partialTextRecolor = std::move(textRecolor);
    _formattedValue = CurrencyFormatHandler::FormatCurrency(value, format, *_showAll);
    RefreshText();
    // Compares lengths, not amounts: with a `ConversionMin` of "10000", "9999" has four digits
    // against five and hides the label, while "10000" shows it. A later, longer value makes it
    // visible again.
    if (*_hideIfBelowConversionMinimum)
        SetActive(CurrencyFormatHandler::GetDecimals(value).size() >= format.ConversionMin.size());
}

void CurrencyValueDisplay::SetPrefix(const std::string& prefix) {
    *_prefix = prefix;
    // Uses the amount as last formatted. Before the first `SetValue` that is empty, and only the
    // prefix and postfix show.
    RefreshText();
}

void CurrencyValueDisplay::SetPostfix(const std::string& postfix, std::optional<Color> color) {
    *_postfix = postfix;
    // Leaving out the colour clears an earlier one, and the postfix then looks like the rest of
    // the text.
    _postfixColor = color;
    RefreshText();
}

void CurrencyValueDisplay::RefreshText() const {
    const bool recolors = *_allowPartialTextRecoloring && _partialTextRecolor;
    // A coloured postfix needs markup, so plain parts are escaped to keep their own characters
    // from being read as tags. Recolouring covers only the prefix and amount here; without a
    // postfix colour it is given the whole text, postfix included.
    if (_postfixColor) {
        const std::string amount = *_prefix + _formattedValue;
        Text(GetNode()).SetMarkup((recolors ? _partialTextRecolor->Recolor(amount) : Markup::Escape(amount)) +
                                  "<color=#" + _postfixColor->ToHex() + ">" + Markup::Escape(*_postfix) + "</color>");
        return;
    }
    const std::string text = *_prefix + _formattedValue + *_postfix;
    if (recolors)
        Text(GetNode()).SetMarkup(_partialTextRecolor->Recolor(text));
    else
        Text(GetNode()).SetText(text);
}

void CurrencyDisplay::SetValue(const std::string& value,
                               const std::optional<PartialTextRecolor>& partialTextRecolor) const {
    // Each display formats the value for itself, as `_showAll` and the hiding rule are its own
    // settings.
    for (const auto& display : *_valueDisplays)
        display->SetValue(value, partialTextRecolor);
}

void CurrencyDisplay::SetPrefix(const std::string& prefix) const {
    for (const auto& display : *_valueDisplays)
        display->SetPrefix(prefix);
}

void CurrencyDisplay::SetPostfix(const std::string& postfix, std::optional<Color> color) const {
    for (const auto& display : *_valueDisplays)
        display->SetPostfix(postfix, color);
}

void CurrencyDisplay::SetTextColor(Color color) const {
    for (const auto& display : *_valueDisplays)
        display->SetTextColor(color);
}

void PriceDisplay::SetData(std::int64_t itemCode, std::int64_t count, bool isEnough) const {
    const std::string code = std::to_string(itemCode);
    const std::vector<Ref<ItemExpanded>>& items = GetState<ItemsState>().ExpandedItems;
    const auto item = std::ranges::find(items, itemCode, &ItemExpanded::ItemCode);
    // An item that is not in the state uses its code as the icon's name. The load is not awaited,
    // so the amount below appears without waiting for the picture.
    _cdnIcon->SetSpriteAsync(
        CdnManager::GetItemSmallIcon(code, item != items.end() ? (*item)->StaticItem->Icon : code));
    SetData(count, isEnough);
}

void PriceDisplay::SetData(const BigInteger& count, bool isEnough) const {
    _valueDisplay->SetValue(count);
    _valueDisplay->SetTextColor(isEnough ? *_enoughColor : *_notEnoughColor);
}

void CurrencyIcon::SetCurrency(CurrencyItemID currencyId, CurrencyIconsRegistry::Size size, bool isCombined) {
    // A missing icon overrides with an empty sprite, so the previous currency's icon does not
    // stay; the currency is recorded all the same.
    OverrideSprite(CurrencyIconsRegistry::GetCurrencyIcon(currencyId, size, isCombined));
    _selectedCurrency = currencyId;
}

} // namespace VEXO::Game::UI
