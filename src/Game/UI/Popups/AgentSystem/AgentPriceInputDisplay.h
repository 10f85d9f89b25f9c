#pragma once

#include "Core/UI/ComponentEx.h"
#include "Engine/Base/BigInteger.h"
#include "Game/UI/CommonComponents/TextInputs.h"

namespace VEXO::Game::UI {

/// A price typed in units of a fixed trailing block of digits: the field holds the leading digits grouped by ",",
/// the block beside it the rest. The two read together, without their commas, spell the whole price.
class AgentPriceInputDisplay final : public Core::UI::ComponentEx {
public:
    void SetPreInputPrice(const BigInteger& price, const std::string& basePrice);
    void SetOnEndEdit(std::function<void(const std::string&)> handler) const;
    void SelectAndActivateInputField() const;

    std::string CurrentTotalPriceString() const;
    BigInteger CurrentTotalPrice() const;
    static std::string FormattedToDigitsPrice(const std::string& text);

    /// The field's text for a total: its grouped digits without the block's length of trailing characters. The
    /// grouping is this widget's own, whatever the region's switch for showing amounts says.
    static std::string FieldTextOf(const BigInteger& total, const std::string& basePrice);

private:
    void Start() override;
    void OnValueChanged(const std::string& text);

    Bound<InputField> _priceInput{this, "priceInput"};
    Bound<Text> _unitDisplay{this, "unitDisplay"};
    std::string _basePrice;
    std::string _previousInputValue;
    GroupedNumberCaret _caret;
};

} // namespace VEXO::Game::UI
