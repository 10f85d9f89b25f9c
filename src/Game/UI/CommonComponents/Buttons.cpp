/*
 * Wraps the engine's buttons and toggles in components that views drive from code. Listeners are
 * attached once, when a component is created, and look up the stored action at the moment of the
 * event, so views can replace actions freely. State set by code mostly goes through the calls that
 * do not notify, which keeps an update from coming back as if the user had tapped. The dynamic tab
 * bar identifies its tabs by their position in the list of displayed ones.
 */
#include "Game/UI/CommonComponents/Buttons.h"

#include "Engine/Scene/Pointer.h"

#include <ranges>

namespace VEXO::Game::UI {
namespace {

// The property is off only while the value changes. Putting back the old value, rather than true,
// keeps a toggle that was set up without animation that way.
void SetWithoutAnimation(const Toggle& toggle, bool isOn) {
    const LayoutValue wasAnimated = toggle.Get("animated");
    toggle.Set("animated", false);
    toggle.SetIsOnWithoutNotify(isOn);
    toggle.Set("animated", wasAnimated);
}

} // namespace

VEXO_COMPONENT(ButtonWithText)
VEXO_COMPONENT(ColoredButton)
VEXO_COMPONENT(ToggleWithText)
VEXO_COMPONENT(RadioButtons)
VEXO_COMPONENT(TabButtonWithIcon)
VEXO_COMPONENT(DynamicTabs)

void ButtonWithText::OnCreate() {
    GetNode().OnPointer(PointerEventType::Enter, [this](const PointerEvent&) {
        // The event comes from the node, not the button, so a disabled button has to be ruled out
        // here. The action is copied, since it may call `SetButtonAction` and replace the stored
        // one while it runs.
        if (const auto action = _onEnterAction; action && GetButton().IsInteractable())
            action();
    });
}

void ButtonWithText::SetButtonAction(std::function<void()> action, bool alsoCallOnEnter) {
    // Has to copy before the next line moves the action away. Without `alsoCallOnEnter` this also
    // drops an earlier enter action.
    _onEnterAction = alsoCallOnEnter ? action : nullptr;
    GetButton().SetOnClick(std::move(action));
}

void RadioButtons::OnCreate() {
    for (int index = 0; index < Count(); ++index) {
        At(index).GetToggle().SetGroup(GetNode());
        At(index).GetToggle().OnValueChanged([this, index](bool selected) { OnToggleChanged(selected, index); });
    }
}

void RadioButtons::SetRadioButtonsForPresets(PresetAction onPresetSelectedAction, int squadIndex) {
    _onPresetSelectedAction = std::move(onPresetSelectedAction);
    // An index that no button has, such as 3 in a row of three, asks every button to be off.
    for (int index = 0; index < Count(); ++index)
        At(index).SetIsOnWithoutNotify(index == squadIndex);
}

// A toggle that goes off is ignored, so a change from button 0 to button 2 runs the action once,
// with 2.
void RadioButtons::OnToggleChanged(bool selected, int toggleNum) const {
    // A copy, since the action may set up the buttons anew.
    if (const PresetAction action = _onPresetSelectedAction; selected && action)
        action(toggleNum);
}

void RadioButtons::SetInteractable(bool interactable) const {
    for (const Handle<ToggleWithText>& button : *_radioButtons)
        button->SetInteractable(interactable);
}

void CustomCheckboxToggleView::Initialize(bool ignoreAnimation) {
    // The exchange sets the flag and returns its old value, so a later call cannot undo what the
    // first one set.
    if (std::exchange(_isInitialized, true))
        return;
    GetNode().Set("animated", !ignoreAnimation);
    SetToggleInteractable(!ignoreAnimation);
}

void CustomCheckboxToggleView::SetToggleWithoutNotify(bool isOn) const {
    SetWithoutAnimation(GetToggle(), isOn);
}

// Replays the drawing of the current state: the toggle jumps to the opposite value unanimated,
// then returns by the ordinary path, which follows `animated`. Neither step notifies, and the
// value ends as it began.
void CustomCheckboxToggleView::ForceAnimate() const {
    const bool isOn = IsOn();
    SetToggleWithoutNotify(!isOn);
    GetToggle().SetIsOnWithoutNotify(isOn);
}

void CustomHorizontalToggleView::SetValueInstant(bool isOn) const {
    SetWithoutAnimation(GetToggle(), isOn);
}

void TabButtonWithIcon::UpdateButtonState(Color textColor, Color buttonColor, bool isInteractable, bool isSelected) {
    if (*_syncWithTextColor)
        _icon->SetColor(textColor);
    // With only one of the two sprites declared, the icon keeps the sprite it has.
    if (_iconActiveSprite && _iconInactiveSprite)
        _icon->SetSprite(isInteractable ? *_iconActiveSprite : *_iconInactiveSprite);
    TabButton::UpdateButtonState(textColor, buttonColor, isInteractable, isSelected);
}

void DynamicTabs::AddButton(const std::string& buttonText, std::function<void()> onButtonClicked, bool isActive,
                            bool isSelected) {
    // The tabs built with the layout come first, in their order.
    auto& spares = *_spareButtons;
    Handle<TabButton> tab;
    if (!spares.empty()) {
        tab = spares.front();
        spares.erase(spares.begin());
        tab->GetNode().SetParent(*_spawnParent);
    } else {
        tab = _tabButtonTemplate->Instantiate<TabButton>(*_spawnParent);
    }
    // The size is taken before the tab is added, so it equals the tab's position. The selection
    // moves before the callback runs, which therefore finds the bar already up to date.
    tab->AddOnClickAction([this, onButtonClicked, index = static_cast<int>(_displayedButtons.size())] {
        SetButtonSelected(index);
        onButtonClicked();
    });
    tab->UpdateButtonState(_defaultTextColor, _defaultButtonColor, isActive, isSelected);
    tab->SetKey(buttonText);
    _displayedButtons.push_back(tab);
}

// An index outside the list, such as -1, leaves no tab selected.
void DynamicTabs::SetButtonSelected(int index) const {
    for (int position = 0; position < std::ssize(_displayedButtons); ++position) {
        const bool isSelected = position == index;
        _displayedButtons[position]->UpdateButtonState(isSelected ? *_selectedTextColor : *_defaultTextColor,
                                                       isSelected ? *_selectedButtonColor : *_defaultButtonColor, true,
                                                       isSelected);
    }
}

void DynamicTabs::ResetButtons() {
    // The last first, the reverse of the order in which they came.
    const std::vector<Handle<TabButton>> tabs = std::exchange(_displayedButtons, {});
    // The list is already empty here, so the next tab added gets index 0 again. Spares that were
    // in use are destroyed too and do not return to `_spareButtons`.
    for (const Handle<TabButton>& tab : std::views::reverse(tabs)) {
        tab->SetActive(false);
        tab->Destroy();
    }
}

void TextLink::OnCreate() {
    GetNode().OnPointer(PointerEventType::Click, [this](const PointerEvent& event) {
        // An empty id means that the tap hit no link, and nothing is raised.
        if (const std::string link = Text(GetNode()).LinkAt(event.Position); !link.empty())
            OnLinkClicked.Invoke(link);
    });
}

} // namespace VEXO::Game::UI
