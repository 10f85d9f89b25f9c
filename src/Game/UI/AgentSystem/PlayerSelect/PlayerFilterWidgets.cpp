/*
 * Lets the user narrow a player search by class, grade and OVR. A button opens a popup or a
 * drop-down, the answer is stored in the widget and drawn, and the host's callback, if set,
 * receives the new choice. Setting the allowed classes or range also resets the current choice, so
 * a host that wants a narrower one sets it afterwards. The OVR range first waits for the search
 * limits, so its task has to finish before such a narrower choice will last.
 */
#include "Game/UI/AgentSystem/PlayerSelect/PlayerFilterWidgets.h"

#include "Game/Localization/Localization.h"
#include "Game/Navigation/SearchPopups.h"
#include "Game/SQL/Players/PlayerSearchAids.h"
#include "Game/Store/LivePerformance/LivePerformanceState.h"
#include "Game/Store/StaticData/StaticDataState.h"

namespace VEXO::Game::UI {

namespace {

constexpr auto NoValueText = "--";

std::string TextOf(const std::string& key) {
    return Core::ServiceLocator::Get<Localization>().GetString(key);
}

} // namespace

// Classes.

void ClassFilter::Start() {
    // The title names the filter ("Class"); the button below it already says "Any class" while none is chosen, and
    // the same words twice would read as a second, empty choice.
    _filterTitleText->SetText(TextOf(_titleKey));
    _button->SetOnClick([this] { Choose().Forget(); });
    Refresh();
}

// Without a list the selection becomes empty, which reads as any class. With one, the selection is
// a copy of it with duplicates merged.
void ClassFilter::SetAvailableClasses(std::optional<std::vector<std::int64_t>> classes) {
    _availableClasses = std::move(classes);
    _selectedClasses.clear();
    if (_availableClasses)
        _selectedClasses.insert(_availableClasses->begin(), _availableClasses->end());
}

// No set and an empty set mean the same: nothing is chosen. A choice equal to the current one
// returns before the redraw.
void ClassFilter::SetSelectedClasses(const std::optional<std::set<std::int64_t>>& classes) {
    if (!classes) {
        if (_selectedClasses.empty())
            return;
        _selectedClasses.clear();
    } else {
        if (*classes == _selectedClasses)
            return;
        _selectedClasses = *classes;
    }
    Refresh();
}

// A single class shows as its icon with the text emptied, so {3} gives the icon of class 3. {3, 5}
// hides the icon and shows the multiple-choice text in the selected colour.
void ClassFilter::Refresh() const {
    const bool isOne = _selectedClasses.size() == 1;
    _buttonImage->SetActive(isOne);
    if (isOne) {
        _buttonImage->SetData(*_selectedClasses.begin());
        _buttonText->SetText("");
        return;
    }
    const bool isSeveral = !_selectedClasses.empty();
    _buttonText->SetText(TextOf(isSeveral ? _multipleChoiceKey : _emptyTextKey));
    _buttonText->SetColor(isSeveral ? *_buttonTextColorSelected : *_buttonTextColorNormal);
}

Task<> ClassFilter::Choose() {
    const auto result = co_await OpenPopup(
        SearchClassInputPopupConfig{.SelectedClasses = _selectedClasses, .CandidateClasses = _availableClasses});
    // A popup that was not shown, or that left the set as it was, ends here, so the callback hears
    // only of real changes.
    if (!result.PopupWasShown || result.SelectedClasses == _selectedClasses)
        co_return;
    // Stored before the callback runs, so a host that reads `FilterValue` there already sees the
    // new set.
    _selectedClasses = result.SelectedClasses;
    Refresh();
    if (_onFilterChanged)
        _onFilterChanged(_selectedClasses);
}

// Grades.

void CraftLevelFilter::SetRange(std::optional<std::int64_t> min, std::optional<std::int64_t> max) {
    // A missing bound becomes 1 or the highest grade of the static data: if that is 10, a range of
    // 5 and none gives 5 to 10. The whole range becomes the current choice. Nothing is redrawn
    // here.
    MinFilterValue = static_cast<int>(min.value_or(1));
    MaxFilterValue = static_cast<int>(max.value_or(GetState<StaticDataState>().MaxGrade()));
    _minMaxValues = {MinFilterValue, MaxFilterValue};
}

void CraftLevelFilter::SetMinMaxValue(std::int64_t min, std::int64_t max) {
    MinFilterValue = static_cast<int>(min);
    MaxFilterValue = static_cast<int>(max);
    Redraw();
}

void CraftLevelFilter::Start() {
    _minLevelButton->SetOnClick([this] { Open(true); });
    _maxLevelButton->SetOnClick([this] { Open(false); });
    const std::int64_t grades = GetState<StaticDataState>().MaxGrade();
    // The cells are made once, in ascending order from grade 1. `Open` relies on that order when
    // it turns an index into a grade.
    for (std::int64_t grade = 1; grade <= grades; ++grade) {
        const auto cell = _craftLevelTemplate->Instantiate<Grade2>(*_craftLevelParent);
        cell->SetData(grade, true);
        cell->SetButtonInteractivity(grade >= _minMaxValues.first && grade <= _minMaxValues.second);
        _craftLevels.push_back(cell);
    }
    // Has to be set before `CloseDropdown`, whose `Redraw` does nothing until this flag is true.
    _configurated = true;
    CloseDropdown();
}

void CraftLevelFilter::Redraw() const {
    // The host may set values before `Start` has run; they are kept in the fields and drawn at the
    // end of `Start`.
    if (!_configurated)
        return;
    _minLevel->SetData(MinFilterValue, false);
    _maxLevel->SetData(MaxFilterValue, false);
}

// The drop-down opens in the column under its buttons and moves what follows down, rather than floating over the
// screen: it needs neither a dim behind it nor its button lifted above it.
void CraftLevelFilter::Open(bool isLower) {
    // Both buttons share one drop-down, so while it is open a press on either closes it instead of
    // switching sides.
    if (_craftLevelDropdown->IsActiveSelf())
        return CloseDropdown();
    // Each side is bounded by the other's current value. With a range of 1 to 10 and 3 to 7
    // chosen, the lower side offers 1 to 7 and the upper side 3 to 10.
    const int current = isLower ? MinFilterValue : MaxFilterValue;
    const int lowest = isLower ? _minMaxValues.first : MinFilterValue;
    const int highest = isLower ? MaxFilterValue : _minMaxValues.second;
    for (std::size_t index = 0; index < _craftLevels.size(); ++index) {
        const int grade = static_cast<int>(index) + 1;
        const auto& cell = _craftLevels[index];
        cell->SetSelected(grade == current);
        cell->SetButtonInteractivity(grade >= lowest && grade <= highest);
        // The same cells serve both sides, so each opening gives them a handler for the side being
        // chosen.
        cell->GetButton().SetOnClick([this, grade, isLower] {
            (isLower ? MinFilterValue : MaxFilterValue) = grade;
            // The grade has to be stored by now, since closing redraws both grades from the
            // fields. Picking the current grade again also reaches the callback.
            CloseDropdown();
            if (_onFilterChanged)
                _onFilterChanged(MinFilterValue, MaxFilterValue);
        });
    }
    (isLower ? _minLevelDownArrow : _maxLevelDownArrow)->SetActive(false);
    (isLower ? _minLevelUpArrow : _maxLevelUpArrow)->SetActive(true);
    _craftLevelDropdown->SetActive(true);
}

// Resets the arrows of both sides, because it is not told which side was open.
void CraftLevelFilter::CloseDropdown() {
    _craftLevelDropdown->SetActive(false);
    _minLevelUpArrow->SetActive(false);
    _maxLevelUpArrow->SetActive(false);
    _minLevelDownArrow->SetActive(true);
    _maxLevelDownArrow->SetActive(true);
    Redraw();
}

// OVR.

void OvrFilter::Start() {
    _minInputField->SetOnClick([this] { Ask(true).Forget(); });
    _maxInputField->SetOnClick([this] { Ask(false).Forget(); });
    SetMinMaxValue(MinFilterValue, MaxFilterValue);
}

Task<> OvrFilter::Ask(bool isLower) {
    const auto& [lowest, highest] = _allowedMinMaxValues;
    const std::string title = TextOf("M_TRANSFER_MARKET_OVR") + TextOf(isLower ? "M_COMMON_MIN" : "M_COMMON_MAX");
    // With 40 to 200 allowed and 60 to 90 chosen, the lower side accepts 40 to 90 and the upper
    // side 60 to 200. If the opposite side is unset, the allowed limit takes its place.
    const auto result =
        co_await OpenPopup(SearchIntInputPopupConfig{.PopupTitle = title,
                                                     .MinValue = isLower ? lowest : MinFilterValue.value_or(lowest),
                                                     .MaxValue = isLower ? MaxFilterValue.value_or(highest) : highest,
                                                     .CurrentValue = isLower ? MinFilterValue : MaxFilterValue},
                           PopupStrategy::Keep, /*blocksNavigation=*/true);
    if (!result.PopupWasShown)
        co_return;
    const std::optional<int> value = result.Value;
    if (value == (isLower ? MinFilterValue : MaxFilterValue))
        co_return;
    // The callback runs before the new value is stored: the fields still hold the old one, so the
    // changed side is passed from `value`. `ShowSide` then has the last word, even if the host
    // sets this side during the callback.
    if (_onFilterChanged) {
        const auto wide = [](std::optional<int> bound) {
            return bound ? std::optional<std::int64_t>(*bound) : std::nullopt;
        };
        _onFilterChanged(isLower ? wide(value) : wide(MinFilterValue), isLower ? wide(MaxFilterValue) : wide(value));
    }
    ShowSide(isLower, value);
}

// Keeps the stored bound, its text and its colour in step; an empty value clears the bound.
void OvrFilter::ShowSide(bool isLower, std::optional<int> value) {
    (isLower ? MinFilterValue : MaxFilterValue) = value;
    const auto& text = isLower ? _minInputText : _maxInputText;
    text->SetText(value ? std::to_string(*value) : NoValueText);
    text->SetColor(value ? *_hasValueColor : *_emptyColor);
}

void OvrFilter::SetMinMaxValue(std::optional<int> min, std::optional<int> max) {
    SetMinFieldValue(min);
    SetMaxFieldValue(max);
}

Task<> OvrFilter::SetRange(std::optional<std::int64_t> min, std::optional<std::int64_t> max) {
    // The limits are awaited even when both bounds are given, and nothing changes until they
    // arrive; a choice set in the meantime is replaced. With limits of 40 to 120, a range of 70
    // and none allows and selects 70 to 120.
    const auto limits = co_await Core::ServiceLocator::Get<PlayerSearchFilterLimits>().GetMinMaxOVR(
        GetState<StaticDataState>().PlayerCraftReward, GetState<LivePerformanceState>().IsLpTableReady);
    _allowedMinMaxValues = {min ? static_cast<int>(*min) : limits.Min, max ? static_cast<int>(*max) : limits.Max};
    SetMinMaxValue(_allowedMinMaxValues.first, _allowedMinMaxValues.second);
}

VEXO_COMPONENT(ClassFilter)
VEXO_COMPONENT(CraftLevelFilter)
VEXO_COMPONENT(OvrFilter)

} // namespace VEXO::Game::UI
