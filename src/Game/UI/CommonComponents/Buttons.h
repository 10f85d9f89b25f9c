#pragma once

#include "Game/UI/CommonComponents/TabNavigation.h"

namespace VEXO::Game::UI {

/// A button whose label is a ready text. It attaches itself to any button that a field names.
class ButtonWithText final : public Component {
public:
    static constexpr bool AttachesOnDemand = true;

    void SetText(const std::string& value) const { GetButton().Label().SetText(value); }
    /// Replaces every click listener. With `alsoCallOnEnter` a finger that slides onto the button counts too.
    void SetButtonAction(std::function<void()> action, bool alsoCallOnEnter = false);
    void SetInteractivity(bool isInteractable) const { GetButton().SetInteractable(isInteractable); }
    Button GetButton() const { return Button(GetNode()); }

private:
    void OnCreate() override;

    std::function<void()> _onEnterAction;
};

/// An icon button that can look selected.
class ColoredButton final : public Component {
public:
    void SetSelectedColor(bool selected) const { GetNode().Set("selected", selected); }
    Button GetButton() const { return Button(GetNode()); }
};

/// A toggle with a label. It attaches itself to a `Chip`, `CheckBox` or `Switch`, whose colours follow its state.
class ToggleWithText final : public Component {
public:
    static constexpr bool AttachesOnDemand = true;

    void SetText(const std::string& text) const { GetToggle().Label().SetText(text); }
    void SetIsOnWithoutNotify(bool isSelected) const { GetToggle().SetIsOnWithoutNotify(isSelected); }
    void SetInteractable(bool interactable) const { GetToggle().SetInteractable(interactable); }
    Toggle GetToggle() const { return Toggle(GetNode()); }
};

/// A row of toggles of which one is on, for choosing among a team's squads.
class RadioButtons final : public Component {
public:
    using PresetAction = std::function<void(int index)>;

    int Count() const { return static_cast<int>(_radioButtons->size()); }
    ToggleWithText& At(int position) const { return *_radioButtons->at(position); }

    /// Turns that toggle on without telling the action, which replaces the one before.
    void SetRadioButtonsForPresets(PresetAction onPresetSelectedAction, int squadIndex);
    /// The same for a team's selected squad, or the first without a team.
    template <class Team>
    void SetRadioButtonsForPresets(PresetAction onPresetSelectedAction, const Ref<Team>& currentTeam) {
        SetRadioButtonsForPresets(std::move(onPresetSelectedAction),
                                  currentTeam ? static_cast<int>(currentTeam->SelectedSquad()) : 0);
    }

    void DisableButtons() const { SetInteractable(false); }
    void EnableButtons() const { SetInteractable(true); }

private:
    void OnCreate() override;
    void OnToggleChanged(bool selected, int toggleNum) const;
    void SetInteractable(bool interactable) const;

    Bound<std::vector<ToggleWithText>> _radioButtons{this, "radioButtons"};
    PresetAction _onPresetSelectedAction;
};

/// A `CheckBox` as code drives it; it attaches itself to any. The tick is drawn in when the toggle changes.
class CustomCheckboxToggleView final : public Component {
public:
    static constexpr bool AttachesOnDemand = true;

    /// Only the first call counts. Without animation the box is for display and takes no taps.
    void Initialize(bool ignoreAnimation = false);

    bool IsOn() const { return GetToggle().IsOn(); }
    void SetToggle(bool isOn) const { GetToggle().SetIsOn(isOn); }
    /// Also skips the animation.
    void SetToggleWithoutNotify(bool isOn) const;
    void SetToggleInteractable(bool isInteractable) const { GetToggle().SetInteractable(isInteractable); }
    void ForceAnimate() const;
    Toggle GetToggle() const { return Toggle(GetNode()); }

private:
    bool _isInitialized = false;
};

/// A `Switch` as code drives it; it attaches itself to any.
class CustomHorizontalToggleView final : public Component {
public:
    static constexpr bool AttachesOnDemand = true;

    /// Without the slide, and without telling the toggle's listeners.
    void SetValueInstant(bool isOn) const;
    Toggle GetToggle() const { return Toggle(GetNode()); }
};

/// A tab whose icon takes the colour of its label, and may change while the tab takes no taps.
class TabButtonWithIcon final : public TabButton {
public:
    void UpdateButtonState(Color textColor, Color buttonColor, bool isInteractable, bool isSelected) override;

private:
    Bound<Image> _icon{this, "glyph"};
    Bound<bool> _syncWithTextColor{this, "syncWithTextColor", true};
    Bound<Sprite> _iconActiveSprite{this, "iconActiveSprite", IfPresent};
    Bound<Sprite> _iconInactiveSprite{this, "iconInactiveSprite", IfPresent};
};

/// A bar of tabs that code adds. When they do not fit, their labels shrink together, and past that the bar scrolls.
class DynamicTabs final : public Component {
public:
    /// `buttonText` is a key, or else is itself shown, as markup.
    void AddButton(const std::string& buttonText, std::function<void()> onButtonClicked, bool isActive = true,
                   bool isSelected = false);
    /// Calls no callback.
    void SetButtonSelected(int index) const;
    void ResetButtons();

private:
    Bound<Template> _tabButtonTemplate{this, "tabButtonTemplate"};
    Bound<Node> _spawnParent{this, "spawnParent"};
    Bound<std::vector<TabButton>> _spareButtons{this, "spareButtons", IfPresent};
    Bound<Color> _defaultTextColor{this, "defaultTextColor"};
    Bound<Color> _selectedTextColor{this, "selectedTextColor"};
    Bound<Color> _defaultButtonColor{this, "defaultButtonColor"};
    Bound<Color> _selectedButtonColor{this, "selectedButtonColor"};
    std::vector<Handle<TabButton>> _displayedButtons;
};

/// Reports taps on the links of a label that says `links: true`; it attaches itself to any.
class TextLink final : public Component {
public:
    static constexpr bool AttachesOnDemand = true;

    /// With the link's id.
    Event<std::string> OnLinkClicked;

private:
    void OnCreate() override;
};

} // namespace VEXO::Game::UI
