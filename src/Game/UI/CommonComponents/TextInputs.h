#pragma once

#include "Engine/Scene/Component.h"

namespace VEXO::Game::UI {

enum class InputModification { None, ToLowercase, ToUppercase };

/// A `TextField` whose text is handed out cut, trimmed and, by default, in lower case. It attaches itself to any.
class SanitizedInputField final : public Component {
public:
    static constexpr bool AttachesOnDemand = true;

    InputField Field() const { return InputField(GetNode()); }
    /// The field itself keeps the text as it was typed.
    std::string GetSanitizedString() const;

    std::string PlaceholderString() const { return Field().Placeholder().GetText(); }

    Bound<bool> RemoveTrailingSpaces{this, "removeTrailingSpaces", true};
    Bound<bool> RemoveLeadingSpaces{this, "removeLeadingSpaces", true};
    Bound<bool> AutoFocusOnEnable{this, "autoFocusOnEnable", false};
    Bound<InputModification> InputModificationMethod{this, "inputModification", InputModification::ToLowercase};

private:
    void OnEnable() override;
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
