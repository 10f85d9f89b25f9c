#pragma once

#include "Core/UI/ComponentEx.h"
#include "Engine/Scene/Tween.h"
#include "Game/Localization/LocalizedText.h"

namespace VEXO::Game::UI {

/// One side of a range filter: a button that shows its bound and asks for a new one.
class SearchRangeSide final : public Core::UI::ComponentEx {
public:
    /// `onChosen` receives the new text; an empty answer keeps the old one.
    Task<> Ask(std::string title, std::pair<int, int> limits, std::function<void(std::string)> onChosen);

    void Show(int value, bool isModified) const { ShowText(std::to_string(value), isModified); }
    /// `isModified` marks a value that the user chose.
    void ShowText(const std::string& text, bool isModified) const;

    const Button& Pressed() const { return *_button; }

private:
    Bound<Button> _button{this, "button"};
    Bound<LocalizedText> _value{this, "value"};
    /// Mark the side while its value is being asked for.
    Bound<Sequence> _selectAnimation{this, "selectAnimation"};
    Bound<Sequence> _unselectAnimation{this, "unselectAnimation"};
};

} // namespace VEXO::Game::UI
