/*
 * Draws a row of tabs so that one looks selected and the rest look plain or disabled. Initialize
 * gives each tab a click listener that leads to SetSelectedButton, which passes colours and state
 * to every tab through UpdateButtonState. That call also makes the selected tab ignore taps and
 * tells each tab's own callback.
 */
#include "Game/UI/CommonComponents/TabNavigation.h"

#include "Game/Logger/Loggers.h"

#include <fmt/format.h>

namespace VEXO::Game::UI {

VEXO_COMPONENT(LocalizedButtonWithText)
VEXO_COMPONENT(TabButton)
VEXO_COMPONENT(TabNavigation)

LocalizedButtonWithText::LocalizedButtonWithText() {
    // The key, colour and click methods work through these two members, so they depend on this
    // callback having run.
    WhenCreated([this] {
        _button = Button(GetNode());
        _text = GetNode().Get("label").As<Handle<LocalizedText>>();
    });
}

void TabButton::Start() {
    if (IsDisabled())
        SetInteractivity(false);
}

void TabButton::UpdateButtonState(Color textColor, Color buttonColor, bool isInteractable, bool isSelected) {
    SetInteractivity(isInteractable);
    SetTextColor(textColor);
    SetButtonColor(buttonColor);
    GetNode().Set("selected", isSelected);
    // Told before the underline and the extra nodes below are updated.
    if (_onButtonStatusChange)
        _onButtonStatusChange(isSelected);
    if (_underlineImage)
        _underlineImage->SetActive(isSelected);
    for (const auto* tinted : {&*_additionalText, &*_additionalIcons}) {
        for (const Node& node : *tinted)
            node.SetColor(textColor);
    }
}

void TabNavigation::Initialize(int selectedTabIndex) {
    // A bar whose tabs are not made yet stays uninitialized and silent, so that a later call still wires and selects
    // them.
    if (Buttons().empty() || std::exchange(_initialized, true))
        return;
    for (const Handle<TabButton>& button : Buttons())
        button->AddOnClickAction([this, button] { SetSelectedButton(button); });
    // An index out of range leaves the tabs wired but none selected until a tap or a
    // SetSelectedButton call, as a second Initialize returns early.
    if (selectedTabIndex >= 0 && selectedTabIndex < std::ssize(Buttons()))
        return SetSelectedButton(Buttons().at(selectedTabIndex));
    Loggers::DefaultLogger.LogError(
        fmt::format("Index of selected tab [{}] must be within size of buttons collection [0 to {}]", selectedTabIndex,
                    Buttons().size()));
}

void TabNavigation::SetSelectedButton(const Handle<TabButton>& selectedButton) {
    // Choosing the selected tab again redraws nothing and runs no status callback. The field is
    // already replaced here, so the loop compares with the new tab.
    if (std::exchange(_selectedButton, selectedButton) == selectedButton)
        return;
    for (const Handle<TabButton>& button : Buttons()) {
        if (button == _selectedButton)
            button->UpdateButtonState(_selectedTextColor, _selectedButtonColor, false, true);
        else
            ShowUnselected(*button);
    }
}

void TabNavigation::SetButtonActivity(const Handle<TabButton>& button, bool isDisabled) const {
    button->SetButtonActivity(isDisabled);
    ShowUnselected(*button);
}

void TabNavigation::ShowUnselected(TabButton& button) const {
    if (button.IsDisabled())
        button.UpdateButtonState(_disabledTextColor, _disabledButtonColor, false, false);
    else
        button.UpdateButtonState(_defaultTextColor, _defaultButtonColor, true, false);
}

} // namespace VEXO::Game::UI
