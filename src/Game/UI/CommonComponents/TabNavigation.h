#pragma once

#include "Core/UI/ComponentEx.h"
#include "Game/Localization/LocalizedText.h"

namespace VEXO::Game::UI {

/// A button whose label is a key. It attaches itself to any button that a field names.
class LocalizedButtonWithText : public Core::UI::ComponentEx {
public:
    static constexpr bool AttachesOnDemand = true;

    LocalizedButtonWithText();

    void SetKey(const std::string& key, TextArguments bindings = {}) { _text->SetKey(key, std::move(bindings)); }
    void SetTextColor(Color color) const { _text->SetColor(color); }
    void SetButtonColor(Color color) const { _button.SetColor(color); }
    void SetInteractivity(bool isInteractable) const { _button.SetInteractable(isInteractable); }

    /// Replaces every click listener.
    void SetButtonAction(std::function<void()> action) const { _button.SetOnClick(std::move(action)); }
    void AddButtonAction(std::function<void()> action) const { _button.OnClick(std::move(action)); }
    /// A listener that has to be removed again subscribes here.
    Event<>& Clicked() const { return _button.Clicked(); }
    void InvokeOnClick() const { Clicked().Invoke(); }

private:
    Button _button;
    Handle<LocalizedText> _text;
};

/// One tab of a `TabNavigation`.
class TabButton : public LocalizedButtonWithText {
public:
    static constexpr bool AttachesOnDemand = false;

    bool IsDisabled() const { return _isDisabled; }
    /// Only notes it; `TabNavigation::SetButtonActivity` also shows it.
    void SetButtonActivity(bool isDisabled) { *_isDisabled = isDisabled; }

    void AddOnClickAction(std::function<void()> action) const { AddButtonAction(std::move(action)); }
    /// The one callback that is told, after each change of state, whether the tab is selected.
    void SetOnStatusChangeAction(std::function<void(bool)> action) { _onButtonStatusChange = std::move(action); }

    virtual void UpdateButtonState(Color textColor, Color buttonColor, bool isInteractable, bool isSelected);

protected:
    void Start() override;

private:
    Bound<Node> _underlineImage{this, "underline", IfPresent};
    Bound<bool> _isDisabled{this, "isDisabled", false};
    Bound<std::vector<Node>> _additionalText{this, "additionalText", IfPresent};
    Bound<std::vector<Node>> _additionalIcons{this, "additionalIcons", IfPresent};
    std::function<void(bool)> _onButtonStatusChange;
};

/// Keeps the looks of a row of tabs in step with the selection, which starts on the first. The selected tab takes no
/// taps. Screens add their own click actions to the tabs to switch what they show.
class TabNavigation final : public Core::UI::ComponentEx {
public:
    /// Only the first call counts, and creating the component makes one.
    void Initialize(int selectedTabIndex = 0);

    void SetSelectedButton(const Handle<TabButton>& selectedButton);
    /// Shows that one tab as disabled or as plain, whether or not it is selected.
    void SetButtonActivity(const Handle<TabButton>& button, bool isDisabled) const;

    const std::vector<Handle<TabButton>>& Buttons() const { return _buttons; }
    Color DefaultTextColor() const { return _defaultTextColor; }
    Color SelectedTextColor() const { return _selectedTextColor; }

private:
    void OnCreate() override { Initialize(); }
    void ShowUnselected(TabButton& button) const;

    Bound<std::vector<TabButton>> _buttons{this, "buttons"};
    Bound<Color> _defaultTextColor{this, "defaultTextColor"};
    Bound<Color> _selectedTextColor{this, "selectedTextColor"};
    Bound<Color> _disabledTextColor{this, "disabledTextColor"};
    Bound<Color> _defaultButtonColor{this, "defaultButtonColor"};
    Bound<Color> _selectedButtonColor{this, "selectedButtonColor"};
    Bound<Color> _disabledButtonColor{this, "disabledButtonColor"};
    Handle<TabButton> _selectedButton;
    bool _initialized = false;
};

} // namespace VEXO::Game::UI
