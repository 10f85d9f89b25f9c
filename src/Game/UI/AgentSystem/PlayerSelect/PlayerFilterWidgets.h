#pragma once

#include "Game/Localization/LocalizedText.h"
#include "Game/UI/CommonComponents/Grade2.h"
#include "Game/UI/Players/PlayerAttributeDisplays.h"

#include <set>

namespace VEXO::Game::UI {

// Filters of a player search that know nothing of stores: the host sets them and hears of the user's choices. A
// setter never calls back.

/// Player classes, chosen in the class popup.
class ClassFilter final : public Core::UI::ComponentEx {
public:
    void SetOnFilterChanged(std::function<void(std::set<std::int64_t>)> callback) {
        _onFilterChanged = std::move(callback);
    }
    /// Chooses all of them; the button shows it at its next redraw.
    void SetAvailableClasses(std::optional<std::vector<std::int64_t>> classes);
    void SetSelectedClasses(const std::optional<std::set<std::int64_t>>& classes);

    bool IsFilterActive() const { return !_selectedClasses.empty(); }
    const std::set<std::int64_t>& FilterValue() const { return _selectedClasses; }

private:
    void Start() override;
    void OnDestroy() override { _onFilterChanged = {}; }
    void Refresh() const;
    Task<> Choose();

    Bound<Button> _button{this, "button"};
    Bound<LocalizedText> _buttonText{this, "buttonText"};
    Bound<PlayerClassIcon> _buttonImage{this, "buttonImage"};
    Bound<LocalizedText> _filterTitleText{this, "filterTitleText"};
    Bound<Color> _buttonTextColorNormal{this, "normalColor"};
    Bound<Color> _buttonTextColorSelected{this, "selectedColor"};
    std::set<std::int64_t> _selectedClasses;
    std::optional<std::vector<std::int64_t>> _availableClasses;
    std::function<void(std::set<std::int64_t>)> _onFilterChanged;
    static constexpr auto _titleKey = "M_TM_SEARCH_CLASS_TITLE";
    static constexpr auto _emptyTextKey = "M_TM_SEARCH_CLASS_DEFAULT";
    static constexpr auto _multipleChoiceKey = "M_TM_SEARCH_CLASS_MULTI";
};

/// A lower and an upper grade, each picked from a drop-down of grade cells. Neither can pass the other.
class CraftLevelFilter final : public Core::UI::ComponentEx {
public:
    void SetOnFilterChanged(std::function<void(int, int)> callback) { _onFilterChanged = std::move(callback); }
    void SetRange(std::optional<std::int64_t> min, std::optional<std::int64_t> max);
    void SetMinMaxValue(std::int64_t min, std::int64_t max);

    int MinFilterValue = 1;
    int MaxFilterValue = 10;

private:
    void Start() override;
    void OnDestroy() override { _onFilterChanged = {}; }
    void Redraw() const;
    void Open(bool isLower);
    void CloseDropdown();

    Bound<Button> _minLevelButton{this, "minLevelButton"};
    Bound<Button> _maxLevelButton{this, "maxLevelButton"};
    Bound<Grade2> _minLevel{this, "minLevel"};
    Bound<Grade2> _maxLevel{this, "maxLevel"};
    /// Down while the drop-down is closed, up on the side that opened it.
    Bound<Node> _minLevelDownArrow{this, "minLevelDownArrow"};
    Bound<Node> _minLevelUpArrow{this, "minLevelUpArrow"};
    Bound<Node> _maxLevelDownArrow{this, "maxLevelDownArrow"};
    Bound<Node> _maxLevelUpArrow{this, "maxLevelUpArrow"};
    Bound<Node> _craftLevelDropdown{this, "craftLevelDropdown"};
    Bound<Template> _craftLevelTemplate{this, "craftLevelTemplate"};
    Bound<Node> _craftLevelParent{this, "craftLevelParent"};
    std::vector<Handle<Grade2>> _craftLevels;
    bool _configurated = false;
    std::pair<int, int> _minMaxValues{1, 10};
    std::function<void(int, int)> _onFilterChanged;
};

/// A lower and an upper OVR bound, each typed in the number popup; "--" where none is set.
class OvrFilter final : public Core::UI::ComponentEx {
public:
    void SetOnFilterChanged(std::function<void(std::optional<std::int64_t>, std::optional<std::int64_t>)> callback) {
        _onFilterChanged = std::move(callback);
    }
    Task<> SetRange(std::optional<std::int64_t> min, std::optional<std::int64_t> max);
    void SetMinMaxValue(std::optional<int> min, std::optional<int> max);

    std::optional<int> MinFilterValue;
    std::optional<int> MaxFilterValue;

private:
    void Start() override;
    void OnDestroy() override { _onFilterChanged = {}; }
    Task<> Ask(bool isLower);
    void SetMinFieldValue(std::optional<int> value) { ShowSide(true, value); }
    void SetMaxFieldValue(std::optional<int> value) { ShowSide(false, value); }
    void ShowSide(bool isLower, std::optional<int> value);

    Bound<Button> _minInputField{this, "minInputField"};
    Bound<Button> _maxInputField{this, "maxInputField"};
    Bound<LocalizedText> _minInputText{this, "minInputText"};
    Bound<LocalizedText> _maxInputText{this, "maxInputText"};
    Bound<Color> _emptyColor{this, "emptyColor"};
    Bound<Color> _hasValueColor{this, "hasValueColor"};
    std::pair<int, int> _allowedMinMaxValues{40, 200};
    std::function<void(std::optional<std::int64_t>, std::optional<std::int64_t>)> _onFilterChanged;
};

} // namespace VEXO::Game::UI
