#pragma once

#include "Core/UI/ComponentEx.h"
#include "Engine/Base/Event.h"

namespace VEXO::Game::UI {

/// The percentage of a card's value that BP protection covers, 0 to 100: steps of ten either way, or any number
/// typed in.
class CraftBpProtectionPercentageSlider final : public Core::UI::ComponentEx {
public:
    int Count() const { return _countValue; }
    /// Shows the value as it is: no event, no bounds, the buttons as they were.
    void SetCount(int value);
    bool Activate() const { return _activate; }
    void SetActivate(bool activate);

    Event<int> OnValueChanged;

private:
    void Start() override;
    void Decrement();
    void Increment();
    Task<> OpenInputPopup();
    void SetValue(int value);
    void ShowValue() const;
    void ValidateButtons() const;

    Bound<Button> _decrementButton{this, "decrementButton"};
    Bound<Button> _incrementButton{this, "incrementButton"};
    Bound<Button> _inputField{this, "inputField"};
    Bound<Text> _valueText{this, "valueText"};
    int _countValue = 0;
    bool _activate = false;
};

} // namespace VEXO::Game::UI
