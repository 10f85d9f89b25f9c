#pragma once

#include "Engine/Scene/Component.h"

namespace VEXO::Game::UI {

enum class InputModification { None, ToLowercase, ToUppercase };

/// The caret of a `TextField`, in characters from the start of its text.
int CaretOf(const InputField& field);
void SetCaret(const InputField& field, int position);

/// Keeps the caret of a field whose number is grouped anew after each keystroke beside the digit just typed.
class GroupedNumberCaret {
public:
    explicit GroupedNumberCaret(char separator = ',') : _separator(separator) {}

    /// Where the caret goes in `text`, the field's new grouping, from where it stood in the text as typed: right by
    /// the separators that grouping added since the last call, and never just after a separator.
    int Place(int typedCaret, const std::string& text);
    /// Counts from `text` afresh, as after a price that was set rather than typed.
    void Reset(const std::string& text);

private:
    char _separator;
    int _previousNumberOfSeparators = 0;
};

/// A `TextField` whose text is handed out cut, trimmed and, by default, in lower case. It attaches itself to any.
class SanitizedInputField final : public Component {
public:
    static constexpr bool AttachesOnDemand = true;

    InputField Field() const { return InputField(GetNode()); }
    /// The field itself keeps the text as it was typed.
    std::string GetSanitizedString() const;

    /// Empty when the field has no text for a placeholder.
    std::string PlaceholderString() const;
    /// A key when it begins with "$", else the text itself. An error is logged for a field without a text placeholder.
    void SetPlaceholderString(const std::string& text) const;

    Bound<bool> RemoveTrailingSpaces{this, "removeTrailingSpaces", true};
    Bound<bool> RemoveLeadingSpaces{this, "removeLeadingSpaces", true};
    Bound<bool> AutoFocusOnEnable{this, "autoFocusOnEnable", false};
    Bound<InputModification> InputModificationMethod{this, "inputModification", InputModification::ToLowercase};

private:
    void OnEnable() override;
    std::optional<Text> Placeholder() const;
};

/// A text field on a line that lights up while it has the focus.
class TextBoxAnimated final : public Component {
public:
    InputField Field() const { return InputField(GetNode()); }

    /// These fade the text between its own colour and a faint one.
    void Enable() const { GetNode().Set("faded", false); }
    void Disable() const { GetNode().Set("faded", true); }
};

} // namespace VEXO::Game::UI
