#pragma once

#include "Engine/Base/Event.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace VEXO::Sample {

/// One input field of a dialog. The dialog and its handlers share it, so a handler reads it after the dialog is gone.
struct KVPDialogInput {
    std::string Title;
    std::string Placeholder;
    std::string Text;
    /// A field that is not enabled shows its text and takes no typing.
    bool Enabled = true;
};

/// A switch of a dialog, shared like its input fields.
struct KVPSelectItem {
    std::string Title;
    bool IsOn = false;
};

/// One row of a dialog: a switch and, beside it, a field that may be shown only disabled.
struct KVPSelectInputFieldItem {
    std::string Title;
    std::shared_ptr<KVPSelectItem> SelectItem;
    std::shared_ptr<KVPDialogInput> InputFieldItem;
    bool ShowInputField = true;
};

/// A dialog of the sample app: a title, a message, input fields and up to two buttons.
class KVPAlertDialog : public std::enable_shared_from_this<KVPAlertDialog> {
public:
    /// A button's callback gets the dialog and the text shown on the button, as cut at `Show`.
    using Action = std::function<void(KVPAlertDialog&, const std::string& which)>;
    /// At `Show`, longer texts are cut to these many UTF-16 units and followed by "...".
    static constexpr std::size_t TitleLimit = 200;
    static constexpr std::size_t MessageLimit = 3000;
    static constexpr std::size_t ButtonLimit = 25;

    std::string Title;
    std::string Message;
    std::vector<std::shared_ptr<KVPDialogInput>> Inputs;
    /// Switches below the fields, each on or off by itself.
    std::vector<std::shared_ptr<KVPSelectItem>> Choices;
    /// Rows of a switch and a field each, below the switches.
    std::vector<KVPSelectInputFieldItem> Rows;
    std::string PositiveText;
    Action PositiveAction;
    std::string NegativeText;
    Action NegativeAction;
    /// Runs once, when the dialog closes, whichever way.
    std::function<void()> DismissAction;
    /// Whether the back key closes it. It takes the key either way.
    bool Cancelable = true;

    std::shared_ptr<KVPDialogInput> AddInput(std::string title, std::string placeholder, std::string text = {});
    std::shared_ptr<KVPSelectItem> AddChoice(std::string title, bool isOn);
    void Show();
    void Dismiss();
    bool IsShowing() const { return _showing; }

    /// A click on a button; the action runs from a copy, so it may dismiss and replace the dialog.
    void PressPositive();
    void PressNegative();

private:
    bool _showing = false;
};

/// The dialogs on screen, the newest on top.
class KVPAlertController {
public:
    static KVPAlertController& Instance();

    /// Whether a dialog took the key. A cancelable one closes; one that is not stays, and still takes it.
    bool OnBackPressed();
    std::shared_ptr<KVPAlertDialog> Top() const { return _shown.empty() ? nullptr : _shown.back(); }
    void Reset();

    Event<> Changed;

private:
    friend class KVPAlertDialog;

    std::vector<std::shared_ptr<KVPAlertDialog>> _shown;
};

} // namespace VEXO::Sample
