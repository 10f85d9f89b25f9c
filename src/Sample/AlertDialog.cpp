#include "Sample/AlertDialog.h"

#include "Engine/Base/Console.h"
#include "Engine/Base/Errors.h"
#include "Sample/SampleText.h"

#include <algorithm>

namespace VEXO::Sample {
namespace {

void Log(const std::string& text) {
    Console::Write(LogType::Log, text);
}

template <typename Item>
KVPAlertController::Items<Item> Share(std::vector<std::shared_ptr<Item>> items) {
    return std::make_shared<std::vector<std::shared_ptr<Item>>>(std::move(items));
}

} // namespace

using Builder = KVPAlertDialog::Builder;

Builder& Builder::SetTitle(std::string title) {
    P.Title = std::move(title);
    return *this;
}

Builder& Builder::SetMessage(std::string message) {
    P.Message = std::move(message);
    return *this;
}

Builder& Builder::SetPositiveButton(std::string text, ButtonAction onClick) {
    P.PositiveButtonText = std::move(text);
    P.PositiveButtonAction = std::move(onClick);
    return *this;
}

Builder& Builder::SetNegativeButton(std::string text, ButtonAction onClick) {
    P.NegativeButtonText = std::move(text);
    P.NegativeButtonAction = std::move(onClick);
    return *this;
}

Builder& Builder::SetNeutralButton(std::string text, ButtonAction onClick) {
    P.NeutralButtonText = std::move(text);
    P.NeutralButtonAction = std::move(onClick);
    return *this;
}

Builder& Builder::SetCancelButton(std::string text, ButtonAction onClick) {
    P.CancelButtonText = std::move(text);
    P.CancelButtonAction = std::move(onClick);
    return *this;
}

Builder& Builder::SetCancelable(bool cancelable) {
    P.Cancelable = cancelable;
    return *this;
}

Builder& Builder::SetOnCancelListener(DialogListener onCancel) {
    P.OnCancelAction = std::move(onCancel);
    return *this;
}

Builder& Builder::SetOnDismissListener(DialogListener onDismiss) {
    P.OnDismissAction = std::move(onDismiss);
    return *this;
}

Builder& Builder::SetActionItems(std::vector<std::shared_ptr<KVPActionItem>> menuItems) {
    P.ActionItems = Share(std::move(menuItems));
    return *this;
}

Builder& Builder::SetChoiceItem(std::vector<std::shared_ptr<KVPSelectItem>> menuItems, bool isMultiChoice) {
    (isMultiChoice ? P.MultiSelectItems : P.SingleSelectItems) = Share(std::move(menuItems));
    return *this;
}

Builder& Builder::SetInputItems(std::vector<std::shared_ptr<KVPDialogInput>> menuItems) {
    P.InputItems = Share(std::move(menuItems));
    return *this;
}

Builder& Builder::SetSelectInputItems(std::vector<KVPSelectInputFieldItem> menuItems) {
    P.SelectInputItems = std::make_shared<std::vector<KVPSelectInputFieldItem>>(std::move(menuItems));
    return *this;
}

Builder& Builder::SetCustom(Node view) {
    P.Custom = std::move(view);
    return *this;
}

std::shared_ptr<KVPAlertDialog> Builder::Create() const {
    auto dialog = std::make_shared<KVPAlertDialog>(Key{}, P);
    dialog->SetCancelable(P.Cancelable);
    if (P.Cancelable)
        dialog->SetCanceledOnTouchOutside(true);
    dialog->SetOnCancelListener(P.OnCancelAction);
    dialog->SetOnDismissListener(P.OnDismissAction);
    return dialog;
}

std::shared_ptr<KVPAlertDialog> Builder::Show() const {
    auto dialog = Create();
    dialog->Show();
    return dialog;
}

KVPAlertDialog::KVPAlertDialog(Key, KVPAlertController::AlertParams params) : Params(std::move(params)) {
    OnCreate();
}

void KVPAlertDialog::OnCreate() {
    if (_created)
        return;
    Log("Dialog Create. canvas : Dialog Canvas");
    Log("Dialog onCreate");
    _created = true;
}

void KVPAlertDialog::OnStart() {
    Log("Dialog onStart");
}

void KVPAlertDialog::OnStop() {
    Log("Dialog onStop");
}

void KVPAlertDialog::Show() {
    Log("Dialog - call dialog show.");
    if (_showing) {
        Log("Dialog Show. canvas : Dialog Canvas");
        return;
    }
    // A dialog shown again after it was dismissed comes back whole: it is never marked as showing while nothing of
    // it is on screen.
    _canceled = false;
    OnStart();
    _showing = true;
    // Long texts are cut, never refused.
    Params.Title = Ellipsized(Params.Title, TitleLimit);
    Params.Message = Ellipsized(Params.Message, MessageLimit);
    for (auto* text :
         {&Params.PositiveButtonText, &Params.NegativeButtonText, &Params.NeutralButtonText, &Params.CancelButtonText})
        *text = Ellipsized(*text, ButtonLimit);
    auto& controller = KVPAlertController::Instance();
    controller._shown.push_back(shared_from_this());
    Log("Dialog Show. canvas : Dialog Canvas");
    controller.Changed.Invoke();
    if (const auto shown = ShowMessage)
        shown(*this);
}

void KVPAlertDialog::Hide() {
    Log("Dialog - call dialog hide.");
    if (!_showing)
        return;
    const auto self = shared_from_this();
    auto& controller = KVPAlertController::Instance();
    std::erase(controller._shown, self);
    _showing = false;
    controller.Changed.Invoke();
}

void KVPAlertDialog::Cancel() {
    const auto self = shared_from_this();
    if (!_canceled && CancelMessage) {
        _canceled = true;
        const auto canceled = CancelMessage;
        canceled(*this);
    }
    Dismiss();
}

void KVPAlertDialog::Dismiss() {
    if (!_showing)
        return;
    // Kept alive until the end of this call, whoever held it.
    const auto self = shared_from_this();
    auto& controller = KVPAlertController::Instance();
    std::erase(controller._shown, self);
    OnStop();
    _showing = false;
    if (const auto dismissed = std::exchange(DismissMessage, {}))
        dismissed(*this);
    controller.Changed.Invoke();
}

void KVPAlertDialog::SetCanceledOnTouchOutside(bool cancel) {
    if (cancel && !_cancelable)
        _cancelable = true;
    _closeOnTouchOutside = cancel;
    Log(std::string("Dialog Window setCloseOnTouchOutside : ") + (cancel ? "True" : "False"));
}

void KVPAlertDialog::SetOnCancelListener(DialogListener onCancel) {
    if (onCancel)
        CancelMessage = std::move(onCancel);
}

void KVPAlertDialog::SetOnDismissListener(DialogListener onDismiss) {
    if (onDismiss)
        DismissMessage = std::move(onDismiss);
}

void KVPAlertDialog::SetOnShowListener(DialogListener onShow) {
    if (onShow)
        ShowMessage = std::move(onShow);
}

void KVPAlertDialog::Press(int whichButton) {
    const auto self = shared_from_this();
    switch (whichButton) {
    case KVPAlertController::BUTTON_POSITIVE:
        if (const auto action = Params.PositiveButtonAction)
            action(*this, Params.PositiveButtonText);
        return;
    case KVPAlertController::BUTTON_NEGATIVE:
        if (const auto action = Params.NegativeButtonAction)
            action(*this, Params.NegativeButtonText);
        return;
    case KVPAlertController::BUTTON_NEUTRAL:
        if (const auto action = Params.NeutralButtonAction)
            action(*this, Params.NeutralButtonText);
        return;
    case KVPAlertController::BUTTON_CANCEL:
        if (const auto action = Params.CancelButtonAction)
            action(*this, Params.CancelButtonText);
        Cancel();
        return;
    default:
        throw ArgumentError("Button does not exist");
    }
}

void KVPAlertDialog::PressAction(const std::shared_ptr<KVPActionItem>& item) {
    const auto self = shared_from_this();
    if (const auto action = item->OnClick)
        action(*this, *item);
    Dismiss();
}

bool KVPAlertDialog::OnBackPressed() {
    if (!_cancelable || !_showing || _canceled)
        return false;
    Cancel();
    return true;
}

void KVPAlertDialog::OnTouchOutside() {
    if (!_closeOnTouchOutside)
        return;
    Log("Window close");
    Log("Click TouchOutSide Window canceled");
    Cancel();
}

KVPAlertController& KVPAlertController::Instance() {
    static KVPAlertController instance;
    return instance;
}

bool KVPAlertController::OnBackPressed() {
    const auto top = Top();
    if (!top)
        return false;
    top->OnBackPressed();
    return true;
}

void KVPAlertController::Reset() {
    _shown.clear();
    Changed.Invoke();
}

} // namespace VEXO::Sample
