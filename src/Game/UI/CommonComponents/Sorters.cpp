/*
 * Tints a sorter's label and image, and fills the index bar beside a long list with a button for
 * each sign. SquishButtons measures the buttons that the last SetupButtons made, so it comes after
 * it.
 */
#include "Game/UI/CommonComponents/Sorters.h"

#include "Game/UI/CommonComponents/Buttons.h"

namespace VEXO::Game::UI {

VEXO_COMPONENT(Sorter)
VEXO_COMPONENT(SortersBar)

void Sorter::SetTextColors(Color textColor, Color imageColor) const {
    SetTextColor(textColor);
    _image->SetColor(imageColor);
}

void SortersBar::SetupButtons(const OrderedMap<int, std::string>& signs, const std::function<void(int)>& goToPosition) {
    for (const Node& button : std::exchange(_buttons, {})) {
        button.SetActive(false);
        button.Destroy();
    }
    for (const auto& [position, text] : signs) {
        const auto button = _buttonWithTextTemplate->Instantiate<ButtonWithText>(*_buttonsParent);
        button->GetNode().SetName(text + " Button");
        button->SetText(text);
        button->SetButtonAction([goToPosition, position] { goToPosition(position); }, true);
        _buttons.push_back(button->GetNode());
    }
}

void SortersBar::SquishButtons() const {
    if (_buttons.empty())
        return;
    Rect().RebuildLayout();
    const auto count = static_cast<float>(_buttons.size());
    // The first button's height stands for all. With 21 buttons of 25 in a bar of 400, 400 - 525
    // leaves -125, and -125 / 20 gives a spacing of -6.25, an overlap.
    const float spareHeight = Rect().Height() - count * _buttons.front().Rect().Height();
    _buttonsParent->Set("spacing",
                        count > 1 ? std::min(*_defaultSpacing, spareHeight / (count - 1)) : *_defaultSpacing);
}

} // namespace VEXO::Game::UI
