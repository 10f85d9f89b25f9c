#pragma once

#include "Core/UI/ComponentEx.h"
#include "Game/UI/CommonComponents/TextInputs.h"

namespace VEXO::Game {
struct AutocompleteEntry;
}

namespace VEXO::Game::UI {

/// Base of a search field with its button. A `SearchBarFrame` supplies its fields.
class SearchBar : public Core::UI::ComponentEx {
public:
    SearchBar();

protected:
    virtual void OnSanitizedInputSelected(const std::string& /*text*/) {}
    virtual void OnSanitizedInputDeselected(const std::string& /*text*/) {}
    virtual void OnSearchButtonClicked() = 0;

    Bound<SanitizedInputField> _sanitizedInput{this, "searchInput"};
    Bound<Button> _searchButton{this, "searchButton"};
};

/// One suggestion under a search bar, with what was typed picked out. It is chosen as the finger goes down.
///
/// The tap that puts an on-screen keyboard away chooses nothing.
class AutocompleteDropdownEntry final : public Component {
public:
    void Setup(const AutocompleteEntry& autocompleteEntry,
               std::function<void(const std::string& name)> autocompleteClicked,
               int onScreenKeyboardGracePeriodInFrames = 2, int mouseUpGracePeriodInFrames = 2);

private:
    void OnCreate() override;
    void Update() override;
    void OnPointerDown();
    bool IsKeyboardGracePeriod() const;
    bool IsMouseUpGracePeriod() const;

    Bound<Text> _text{this, "label"};
    std::function<void()> _onClicked;
    int _onScreenKeyboardGracePeriodInFrames = 2;
    int _mouseUpGracePeriodInFrames = 2;
    std::int64_t _lastKeyboardShownFrame = 0;
    std::int64_t _lastMouseUpFrame = 0;
};

} // namespace VEXO::Game::UI
