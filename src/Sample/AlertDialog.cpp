#include "Sample/AlertDialog.h"

#include "Sample/SampleText.h"

#include <algorithm>

namespace VEXO::Sample {

std::shared_ptr<KVPDialogInput> KVPAlertDialog::AddInput(std::string title, std::string placeholder, std::string text) {
    auto input =
        std::make_shared<KVPDialogInput>(KVPDialogInput{std::move(title), std::move(placeholder), std::move(text)});
    Inputs.push_back(input);
    return input;
}

std::shared_ptr<KVPSelectItem> KVPAlertDialog::AddChoice(std::string title, bool isOn) {
    auto choice = std::make_shared<KVPSelectItem>(KVPSelectItem{std::move(title), isOn});
    Choices.push_back(choice);
    return choice;
}

void KVPAlertDialog::Show() {
    if (_showing)
        return;
    _showing = true;
    // Long texts are cut, never refused.
    Title = Ellipsized(Title, TitleLimit);
    Message = Ellipsized(Message, MessageLimit);
    PositiveText = Ellipsized(PositiveText, ButtonLimit);
    NegativeText = Ellipsized(NegativeText, ButtonLimit);
    auto& controller = KVPAlertController::Instance();
    controller._shown.push_back(shared_from_this());
    controller.Changed.Invoke();
}

void KVPAlertDialog::Dismiss() {
    if (!_showing)
        return;
    _showing = false;
    // Kept alive until the end of this call, whoever held it.
    const auto self = shared_from_this();
    auto& controller = KVPAlertController::Instance();
    std::erase(controller._shown, self);
    if (const auto dismissed = std::exchange(DismissAction, {}))
        dismissed();
    controller.Changed.Invoke();
}

void KVPAlertDialog::PressPositive() {
    const auto self = shared_from_this();
    if (const auto action = PositiveAction)
        action(*this, PositiveText);
    else
        Dismiss();
}

void KVPAlertDialog::PressNegative() {
    const auto self = shared_from_this();
    if (const auto action = NegativeAction)
        action(*this, NegativeText);
    else
        Dismiss();
}

KVPAlertController& KVPAlertController::Instance() {
    static KVPAlertController instance;
    return instance;
}

bool KVPAlertController::OnBackPressed() {
    const auto top = Top();
    if (!top)
        return false;
    if (top->Cancelable)
        top->Dismiss();
    return true;
}

void KVPAlertController::Reset() {
    _shown.clear();
    Changed.Invoke();
}

} // namespace VEXO::Sample
