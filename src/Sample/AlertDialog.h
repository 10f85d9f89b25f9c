#pragma once

#include "Engine/Base/Event.h"
#include "Engine/Scene/Node.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace VEXO::Sample {

class KVPAlertDialog;
struct KVPActionItem;
struct KVPSelectItem;

/// One input field of a dialog. The dialog and its handlers share it, so a handler reads it after the dialog is gone.
struct KVPDialogInput {
    std::string Title;
    std::string Placeholder;
    std::string Text;
    /// A field that is not enabled shows its text and takes no typing.
    bool Enabled = true;
    /// "number" for a field that takes only digits, else "text".
    std::string ContentType = "text";
};

/// A switch of a dialog, shared like its input fields. Every change, by the tester or by its group, is written into
/// `IsOn` before `OnCheckboxClick` hears of it.
struct KVPSelectItem {
    std::string Title = "Select Item";
    bool IsOn = false;
    std::function<void(KVPAlertDialog&, KVPSelectItem&)> OnCheckboxClick;
};

/// A row of a dialog that runs `OnClick` and then closes the dialog.
struct KVPActionItem {
    std::string Title = "Action Item";
    std::function<void(KVPAlertDialog&, KVPActionItem&)> OnClick;
};

/// One row of a dialog: a switch and, beside it, a field that may be shown only disabled.
struct KVPSelectInputFieldItem {
    std::string Title;
    std::shared_ptr<KVPSelectItem> SelectItem;
    std::shared_ptr<KVPDialogInput> InputFieldItem;
    bool ShowInputField = true;
};

/// The dialogs on screen, the newest on top.
class KVPAlertController {
public:
    static constexpr int BUTTON_POSITIVE = 1;
    static constexpr int BUTTON_NEGATIVE = 2;
    static constexpr int BUTTON_NEUTRAL = 3;
    static constexpr int BUTTON_CANCEL = 4;

    /// A button's callback gets the dialog and the text shown on the button, as cut at `Show`.
    using ButtonAction = std::function<void(KVPAlertDialog&, const std::string& which)>;
    using DialogListener = std::function<void(KVPAlertDialog&)>;
    template <typename Item>
    using Items = std::shared_ptr<std::vector<std::shared_ptr<Item>>>;

    /// What a dialog shows. An absent list shows nothing; an empty one still shows the contents area.
    struct AlertParams {
        std::string Title;
        std::string Message;
        std::string PositiveButtonText;
        ButtonAction PositiveButtonAction;
        std::string NegativeButtonText;
        ButtonAction NegativeButtonAction;
        std::string NeutralButtonText;
        ButtonAction NeutralButtonAction;
        std::string CancelButtonText;
        /// Runs before the cancel button cancels the dialog.
        ButtonAction CancelButtonAction;
        /// Whether the back key or a tap outside cancels it.
        bool Cancelable = true;
        DialogListener OnCancelAction;
        DialogListener OnDismissAction;
        Items<KVPActionItem> ActionItems;
        Items<KVPSelectItem> MultiSelectItems;
        Items<KVPSelectItem> SingleSelectItems;
        Items<KVPDialogInput> InputItems;
        std::shared_ptr<std::vector<KVPSelectInputFieldItem>> SelectInputItems;
        /// A view of the menu's own, which the dialog takes over below the items.
        Node Custom;
    };

    static KVPAlertController& Instance();

    /// Whether a dialog took the key. A cancelable one is cancelled; one that is not stays, and still takes it.
    bool OnBackPressed();
    std::shared_ptr<KVPAlertDialog> Top() const { return _shown.empty() ? nullptr : _shown.back(); }
    void Reset();

    Event<> Changed;

private:
    friend class KVPAlertDialog;

    std::vector<std::shared_ptr<KVPAlertDialog>> _shown;
};

/// A dialog of the sample app, made only by its `Builder`: a title, a message, items and up to four buttons. Buttons
/// never close it by themselves; action items, the cancel button, the back key and a tap outside do.
class KVPAlertDialog : public std::enable_shared_from_this<KVPAlertDialog> {
    struct Key {};

public:
    using ButtonAction = KVPAlertController::ButtonAction;
    using DialogListener = KVPAlertController::DialogListener;
    /// At `Show`, a text of these many UTF-16 units or more is cut to the limit and followed by "...", so a text of
    /// exactly the limit also ends in "...".
    static constexpr std::size_t TitleLimit = 200;
    static constexpr std::size_t MessageLimit = 3000;
    static constexpr std::size_t ButtonLimit = 25;

    class Builder {
    public:
        KVPAlertController::AlertParams P;

        Builder& SetTitle(std::string title);
        Builder& SetMessage(std::string message);
        Builder& SetPositiveButton(std::string text, ButtonAction onClick);
        Builder& SetNegativeButton(std::string text, ButtonAction onClick);
        Builder& SetNeutralButton(std::string text, ButtonAction onClick);
        Builder& SetCancelButton(std::string text, ButtonAction onClick);
        Builder& SetCancelable(bool cancelable);
        Builder& SetOnCancelListener(DialogListener onCancel);
        Builder& SetOnDismissListener(DialogListener onDismiss);
        Builder& SetActionItems(std::vector<std::shared_ptr<KVPActionItem>> menuItems);
        Builder& SetChoiceItem(std::vector<std::shared_ptr<KVPSelectItem>> menuItems, bool isMultiChoice = false);
        Builder& SetInputItems(std::vector<std::shared_ptr<KVPDialogInput>> menuItems);
        Builder& SetSelectInputItems(std::vector<KVPSelectInputFieldItem> menuItems);
        Builder& SetCustom(Node view);

        /// A new dialog, not yet showing.
        std::shared_ptr<KVPAlertDialog> Create() const;
        std::shared_ptr<KVPAlertDialog> Show() const;
    };

    explicit KVPAlertDialog(Key, KVPAlertController::AlertParams params);

    /// What it shows; the items are shared with the menu that built it.
    KVPAlertController::AlertParams Params;

    void Show();
    void Hide();
    /// Runs the cancel listener once, then dismisses.
    void Cancel();
    void Dismiss();
    bool IsShowing() const { return _showing; }
    bool IsCancelable() const { return _cancelable; }

    void SetCancelable(bool flag) { _cancelable = flag; }
    /// Cancelling on a tap outside makes the dialog cancelable.
    void SetCanceledOnTouchOutside(bool cancel);
    /// An absent listener leaves the earlier one.
    void SetOnCancelListener(DialogListener onCancel);
    void SetOnDismissListener(DialogListener onDismiss);
    void SetOnShowListener(DialogListener onShow);

    /// A click on a button, 1 to 4; the action runs from a copy, so it may dismiss and replace the dialog.
    void Press(int whichButton);
    void PressPositive() { Press(KVPAlertController::BUTTON_POSITIVE); }
    void PressNegative() { Press(KVPAlertController::BUTTON_NEGATIVE); }
    void PressAction(const std::shared_ptr<KVPActionItem>& item);
    /// Whether the key cancelled it: only a cancelable dialog that shows and is not cancelled yet.
    bool OnBackPressed();
    /// A tap on the background around the dialog.
    void OnTouchOutside();

private:
    void OnCreate();
    void OnStart();
    void OnStop();

    bool _cancelable = true;
    bool _closeOnTouchOutside = false;
    DialogListener CancelMessage;
    DialogListener DismissMessage;
    DialogListener ShowMessage;
    bool _created = false;
    bool _showing = false;
    bool _canceled = false;
};

} // namespace VEXO::Sample
