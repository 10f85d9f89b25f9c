/*
 * Edits a percentage with two step buttons and a number popup. Decrement, Increment and SetValue
 * store the new value, show it, raise OnValueChanged and then refresh the step buttons. SetCount
 * stores and shows a value without raising the event.
 */
#include "Game/UI/Crafting/CraftBpProtectionPercentageSlider.h"

#include "Game/Navigation/SearchPopups.h"

#include <algorithm>

namespace VEXO::Game::UI {
namespace {

constexpr int Step = 10;
constexpr int Highest = 100;

} // namespace

void CraftBpProtectionPercentageSlider::Start() {
    _decrementButton->OnClick([this] { Decrement(); });
    _incrementButton->OnClick([this] { Increment(); });
    _inputField->OnClick([this] {
        if (_activate)
            OpenInputPopup().Forget();
    });
    ShowValue();
    ValidateButtons();
}

void CraftBpProtectionPercentageSlider::SetCount(int value) {
    // Taken as given, with no clamp. The step buttons keep their state until the next
    // ValidateButtons, which SetActivate also runs.
    _countValue = value;
    ShowValue();
}

void CraftBpProtectionPercentageSlider::SetActivate(bool activate) {
    _activate = activate;
    _inputField->SetInteractable(activate);
    ValidateButtons();
}

void CraftBpProtectionPercentageSlider::ShowValue() const {
    _valueText->SetText(std::to_string(_countValue) + "%");
}

void CraftBpProtectionPercentageSlider::ValidateButtons() const {
    // These limits also bound the steps, which have no clamp of their own: a decrement at 0 would
    // give -10, an increment at 100 would give 110.
    _decrementButton->SetInteractable(_activate && _countValue > 0);
    _incrementButton->SetInteractable(_activate && _countValue < Highest);
}

// Both steps land on a multiple of ten: 35 goes down to 20 and up to 40.
void CraftBpProtectionPercentageSlider::Decrement() {
    // Integer division truncates toward zero, so 5 gives -5 / 10 = 0, and values below ten stop at
    // 0.
    _countValue = (_countValue - Step) / Step * Step;
    ShowValue();
    OnValueChanged.Invoke(_countValue);
    ValidateButtons();
}

void CraftBpProtectionPercentageSlider::Increment() {
    _countValue = (_countValue + Step) / Step * Step;
    ShowValue();
    OnValueChanged.Invoke(_countValue);
    ValidateButtons();
}

Task<> CraftBpProtectionPercentageSlider::OpenInputPopup() {
    const auto answer = co_await OpenPopup(
        SearchIntInputPopupConfig{
            .PopupTitle = "$M_PLAYERCRAFT_PROTECT_POPUP_BP_PROTECT_DESC_3",
            .MinValue = 0,
            .MaxValue = Highest,
            .CurrentValue = _countValue,
        },
        PopupStrategy::Keep, true);
    // Without an answer the present count is passed back, and SetValue returns early with no event
    // if it lies within 0 to 100.
    SetValue(answer.Value.value_or(_countValue));
}

void CraftBpProtectionPercentageSlider::SetValue(int value) {
    value = std::clamp(value, 0, Highest);
    if (value == _countValue)
        return;
    _countValue = value;
    ShowValue();
    OnValueChanged.Invoke(_countValue);
    ValidateButtons();
}
VEXO_COMPONENT(CraftBpProtectionPercentageSlider)

} // namespace VEXO::Game::UI
