/*
 * Turns typed leading digits into a whole price and back. Every accepted keystroke is joined to
 * the fixed block, parsed as one total, and the field is rebuilt from that total, so grouping
 * commas and leading zeros correct themselves. The last accepted text is kept so that a refused
 * keystroke can be undone. Callers set the block with SetPreInputPrice before they read a total,
 * since the total is always spelled from field and block together.
 */
#include "Game/UI/Popups/AgentSystem/AgentPriceInputDisplay.h"

#include "Game/Localization/CurrencyFormat.h"
#include "Game/UI/CommonComponents/TextInputs.h"

#include <algorithm>
#include <limits>

namespace VEXO::Game::UI {

std::string AgentPriceInputDisplay::FormattedToDigitsPrice(const std::string& text) {
    std::string digits = text;
    std::erase(digits, ',');
    return digits;
}

// Works on characters, so the commas inside the block count too. With "00,000,000" a total of
// 1,200,000,000 loses its last ten characters and leaves "1,2"; with "000,000", 5,000,000 leaves
// "5,", hence the trim below. A total no longer than the block gives an empty field.
std::string AgentPriceInputDisplay::FieldTextOf(const BigInteger& total, const std::string& basePrice) {
    if (total <= BigInteger())
        return {};
    const std::string grouped = CurrencyFormatHandler::AddThousandsSeparators(total.ToString());
    if (grouped.size() <= basePrice.size())
        return {};
    std::string field = grouped.substr(0, grouped.size() - basePrice.size());
    // The block starts with its own group: a separator left at the field's end belongs to it.
    if (!field.empty() && field.back() == ',')
        field.pop_back();
    return field;
}

void AgentPriceInputDisplay::Start() {
    _priceInput->OnValueChanged([this](const std::string& text) { OnValueChanged(text); });
    SetCaret(*_priceInput, static_cast<int>(_priceInput->GetText().size()));
}

void AgentPriceInputDisplay::SetPreInputPrice(const BigInteger& price, const std::string& basePrice) {
    _basePrice = basePrice;
    _unitDisplay->SetText(basePrice);
    _previousInputValue = FieldTextOf(price, basePrice);
    _priceInput->SetTextWithoutNotify(_previousInputValue);
    _caret.Reset(_previousInputValue);
}

void AgentPriceInputDisplay::OnValueChanged(const std::string& text) {
    const std::string digits = FormattedToDigitsPrice(text) + FormattedToDigitsPrice(_basePrice);
    const auto total = BigInteger::TryParse(digits);
    // Only the typed part is checked for digits, and an empty field passes. The ceiling applies to
    // the whole total, block included.
    const bool fits = std::ranges::all_of(FormattedToDigitsPrice(text), [](char c) { return c >= '0' && c <= '9'; }) &&
                      total && *total <= BigInteger(std::numeric_limits<std::int64_t>::max());
    const int typedCaret = CaretOf(*_priceInput);
    if (!fits) {
        // The keystroke is taken back, and the caret with it.
        _priceInput->SetTextWithoutNotify(_previousInputValue);
        SetCaret(*_priceInput, std::clamp(typedCaret - 1, 0, static_cast<int>(_previousInputValue.size())));
        return;
    }
    _previousInputValue = FieldTextOf(*total, _basePrice);
    _priceInput->SetTextWithoutNotify(_previousInputValue);
    SetCaret(*_priceInput, _caret.Place(typedCaret, _previousInputValue));
}

void AgentPriceInputDisplay::SetOnEndEdit(std::function<void(const std::string&)> handler) const {
    _priceInput->OnEndEdit(std::move(handler));
}

void AgentPriceInputDisplay::SelectAndActivateInputField() const {
    _priceInput->Focus();
}

std::string AgentPriceInputDisplay::CurrentTotalPriceString() const {
    return FormattedToDigitsPrice(_priceInput->GetText() + _basePrice);
}

BigInteger AgentPriceInputDisplay::CurrentTotalPrice() const {
    // Text that does not parse counts as zero.
    return BigInteger::TryParse(CurrentTotalPriceString()).value_or(BigInteger());
}

VEXO_COMPONENT(AgentPriceInputDisplay)

} // namespace VEXO::Game::UI
