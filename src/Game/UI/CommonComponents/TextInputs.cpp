/*
 * Handles the caret and the text of input fields. GroupedNumberCaret works out a caret position
 * from the separators counted at its previous call, and leaves reading and placing the caret to
 * its caller. CaretPositionSetter notes a press and acts on it in LateUpdate. SanitizedInputField
 * makes a cleaned copy of the text on demand.
 */
#include "Game/UI/CommonComponents/TextInputs.h"

#include "Engine/Base/Unicode.h"
#include "Engine/Scene/Pointer.h"
#include "Game/Logger/Loggers.h"

#include <algorithm>

namespace VEXO::Game::UI {

int CaretOf(const InputField& field) {
    return field.Get("editor").ToNode().Get("cursorPosition").As<int>();
}

void SetCaret(const InputField& field, int position) {
    field.Get("editor").ToNode().Set("cursorPosition", position);
}

int GroupedNumberCaret::Place(int typedCaret, const std::string& text) {
    const int length = static_cast<int>(text.size());
    const int separators = static_cast<int>(std::ranges::count(text, _separator));
    int caret = std::clamp(typedCaret, 0, length);
    // Typing 4 after "123" leaves the caret at 4; the new text "1,234" has one more separator, so
    // the caret moves to 5.
    if (separators > _previousNumberOfSeparators)
        caret = std::min(length, caret + separators - _previousNumberOfSeparators);
    _previousNumberOfSeparators = separators;
    // Typing 1 before "234" leaves the caret at 1, which the shift turns into 2, just after the
    // comma of "1,234"; this brings it back to 1, beside the digit typed.
    if (caret > 0 && text[static_cast<std::size_t>(caret - 1)] == _separator)
        --caret;
    return caret;
}

void GroupedNumberCaret::Reset(const std::string& text) {
    // Without this, the next Place would take the two separators of a set "1,234,567" for new ones
    // and push the caret too far right.
    _previousNumberOfSeparators = static_cast<int>(std::ranges::count(text, _separator));
}

/// Puts the caret of its `TextField` at the end whenever the field is touched, and takes the keys for it.
class CaretPositionSetter final : public Component {
    void OnCreate() override {
        GetNode().OnPointer(PointerEventType::Down, [this](const PointerEvent&) { _wasPressed = true; });
    }
    // At the end of the frame, after the field has placed the caret where the finger went down.
    void LateUpdate() override {
        // Clearing the flag makes one press move the caret once, so later frames leave it where
        // the player puts it.
        if (!std::exchange(_wasPressed, false))
            return;
        const InputField field(GetNode());
        field.Focus();
        SetCaret(field, static_cast<int>(Unicode::Length(field.GetText())));
    }

    bool _wasPressed = false;
};

VEXO_COMPONENT(CaretPositionSetter)
VEXO_COMPONENT(SanitizedInputField)
VEXO_COMPONENT(TextBoxAnimated)

void SanitizedInputField::OnEnable() {
    if (*AutoFocusOnEnable)
        Field().Focus();
}

std::optional<Text> SanitizedInputField::Placeholder() const {
    if (!GetNode().Has("editor") || !GetNode().Has("label"))
        return std::nullopt;
    return Field().Placeholder();
}

std::string SanitizedInputField::PlaceholderString() const {
    const auto placeholder = Placeholder();
    return placeholder ? placeholder->GetText() : std::string();
}

void SanitizedInputField::SetPlaceholderString(const std::string& text) const {
    const auto placeholder = Placeholder();
    if (!placeholder)
        return Loggers::DefaultLogger.LogError("Input field placeholder is not a text component");
    text.starts_with('$') ? placeholder->SetKey(text) : placeholder->SetText(text);
}

std::string SanitizedInputField::GetSanitizedString() const {
    const int limit = GetNode().Get("characterLimit").As<int>();
    // The cut comes before the trim: with a limit of 5, two spaces and "abcdef" become two spaces
    // and "abc", then just "abc".
    const std::u32string typed =
        Unicode::ToCodePoints(Unicode::Substring(Field().GetText(), 0, limit > 0 ? limit : -1));
    std::u32string_view kept = typed;
    // Text of spaces alone runs down to nothing, hence the checks for empty. Spaces between words
    // stay.
    while (*RemoveTrailingSpaces && !kept.empty() && Unicode::IsWhiteSpace(kept.back()))
        kept.remove_suffix(1);
    while (*RemoveLeadingSpaces && !kept.empty() && Unicode::IsWhiteSpace(kept.front()))
        kept.remove_prefix(1);

    const std::string text = Unicode::FromCodePoints(kept);
    switch (*InputModificationMethod) {
    case InputModification::None:
        return text;
    case InputModification::ToLowercase:
        return Unicode::ToLower(text);
    case InputModification::ToUppercase:
        return Unicode::ToUpper(text);
    }
    throw ArgumentError("InputModificationMethod is out of range");
}

} // namespace VEXO::Game::UI
