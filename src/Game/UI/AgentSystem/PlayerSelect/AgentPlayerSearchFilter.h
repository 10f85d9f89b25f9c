#pragma once

#include "Game/Localization/LocalizedText.h"
#include "Game/UI/CommonComponents/Grade2.h"
#include "Game/UI/Players/PlayerAttributeDisplays.h"

#include <set>

namespace VEXO::Game::UI {

/// The class filter of a buy tab. Every choice reports the whole filter of the player-select state.
class AgentClassFilter final : public Core::UI::ComponentEx {
public:
    /// Offers these classes and chooses them all; none offers every class and chooses none.
    void SetAvailableClasses(std::optional<std::vector<std::int64_t>> classes);

private:
    void Start() override;
    void OnStateChanged();
    void RefreshButton() const;
    Task<> Choose();

    Bound<Button> _button{this, "button"};
    Bound<PlayerClassIcon> _classIcon{this, "classIcon"};
    Bound<LocalizedText> _text{this, "text"};
    Bound<Color> _buttonTextColorNormal{this, "normalColor"};
    Bound<Color> _buttonTextColorSelected{this, "selectedColor"};
    std::set<std::int64_t> _selectedClasses;
    std::optional<std::vector<std::int64_t>> _availableClasses;
};

/// The cells of every grade, from which a range is picked: a first tap picks one grade, a second widens it to a
/// range, a third starts again. Only Apply hands the range on.
class AgentCraftLevelGrid final : public Core::UI::ComponentEx {
public:
    void SetCraftLevelRange(std::int64_t min, std::int64_t max);
    void SetMinMaxCraftLevel(std::int64_t min, std::int64_t max);
    void SetMinMaxValue(std::int64_t min, std::int64_t max) { SetMinMaxCraftLevel(min, max); }
    void Show(bool isShown);
    bool IsShown() const { return GetNode().IsActiveSelf(); }

    std::function<void(std::int64_t, std::int64_t)> OnClickApply;
    std::int64_t MinCraftLevel = 1;
    std::int64_t MaxCraftLevel = 1;

private:
    /// Over the popup's lists, as a dropdown's close area lies.
    static constexpr int CloseAreaSortingOrder = 998;

    void Start() override;
    void Update() override;
    void OnDisable() override;
    void Click(std::int64_t grade);
    void Recolor() const;
    /// The grid over the room that it holds under the bar.
    void PlaceBody() const;
    void ReturnCloseArea() const;

    Bound<Button> _resetButton{this, "resetButton"};
    Bound<Button> _applyButton{this, "applyButton"};
    Bound<Button> _closeArea{this, "closeArea"};
    Bound<RectTransform> _body{this, "body"};
    Bound<Template> _craftLevelTemplate{this, "craftLevelTemplate"};
    Bound<Node> _craftLevelParent{this, "craftLevelParent"};
    Bound<Color> _outOfRangeColor{this, "outOfRangeColor"};
    Bound<Color> _selectedColor{this, "selectedColor"};
    Bound<Color> _inRangeColor{this, "inRangeColor"};
    std::vector<Handle<Grade2>> _craftLevels;
    bool _configurated = false;
    std::int64_t _defaultMinCraftLevel = 1;
    std::int64_t _defaultMaxCraftLevel = 1;
    std::int64_t _minAllowedCraftLevel = 1;
    std::int64_t _maxAllowedCraftLevel = 1;
};

/// The grade range of a buy tab, shown as two badges.
class AgentCraftLevelFilter final : public Core::UI::ComponentEx {
public:
    /// Only notes the range that the condition allows.
    void SetRange(std::optional<std::int64_t> min, std::optional<std::int64_t> max);
    void SetMinMaxValue(std::int64_t min, std::int64_t max);
    void UpdateMinMaxGrade(std::int64_t min, std::int64_t max);

private:
    void Start() override;
    void OnStateChanged();

    Bound<Button> _button{this, "button"};
    Bound<Grade2> _minGrade{this, "minGrade"};
    Bound<Grade2> _maxGrade{this, "maxGrade"};
    /// Laid out by the host, below its bar.
    Bound<AgentCraftLevelGrid> _grid{this, "grid", IfPresent};
    std::int64_t _minGradeValue = 0;
    std::int64_t _maxGradeValue = 0;
    std::optional<std::int64_t> _minGradeLimit;
    std::optional<std::int64_t> _maxGradeLimit;
};

/// The OVR range of a buy tab, typed in the range popup.
class AgentOvrFilter final : public Core::UI::ComponentEx {
public:
    Task<> SetRange(std::optional<std::int64_t> min, std::optional<std::int64_t> max);
    void UpdateValue(std::optional<std::int64_t> min, std::optional<std::int64_t> max);

    std::int64_t MinOvrValue() const { return _minOvrValue.value_or(_minOvrLimit); }
    std::int64_t MaxOvrValue() const { return _maxOvrValue.value_or(_maxOvrLimit); }

private:
    void Start() override;
    void OnStateChanged();
    void RefreshText() const;
    Task<> Choose();

    Bound<Button> _button{this, "button"};
    Bound<LocalizedText> _text{this, "text"};
    Bound<Color> _emptyColor{this, "emptyColor"};
    Bound<Color> _hasValueColor{this, "hasValueColor"};
    std::int64_t _minOvrLimit = 0;
    std::int64_t _maxOvrLimit = 200;
    std::optional<std::int64_t> _minOvrValue;
    std::optional<std::int64_t> _maxOvrValue;
};

/// The filter bar of a buy tab: class, grade and OVR. Its widgets only report; the popup runs the search.
class AgentPlayerSearchFilter final : public Core::UI::ComponentEx {
public:
    /// After the popup has put the condition's filter into the state; `setAvailableClasses` offers exactly the classes
    /// that the state names.
    void Init(bool setAvailableClasses);

private:
    Bound<AgentClassFilter> _classFilter{this, "classFilter"};
    Bound<AgentCraftLevelFilter> _craftLevelFilter{this, "craftLevelFilter"};
    Bound<AgentOvrFilter> _ovrFilter{this, "ovrFilter"};
};

} // namespace VEXO::Game::UI
