/*
 * Keeps the class, grade and OVR filters of the player search in step with the popup state, in
 * both directions. A choice is first stored and drawn by its widget, then dispatched as the whole
 * current filter with that widget's fields replaced; changes made elsewhere come back through each
 * widget's subscription. `AgentPlayerSearchFilter::Init` hands the limits from the state to the
 * three widgets. The grade filter passes its range on to a pop-out grid, which edits a pair of its
 * own and reports it only when applied.
 */
#include "Game/UI/AgentSystem/PlayerSelect/AgentPlayerSearchFilter.h"

#include "Core/UI/Slice.h"
#include "Game/Localization/Localization.h"
#include "Game/Navigation/AgentPlayerSelectPopups.h"
#include "Game/Navigation/SearchPopups.h"
#include "Game/SQL/Players/PlayerSearchAids.h"
#include "Game/Store/AgentSystem/AgentPlayerSelectPopupState.h"
#include "Game/Store/LivePerformance/LivePerformanceState.h"
#include "Game/Store/StaticData/StaticDataState.h"

#include <fmt/format.h>

namespace VEXO::Game::UI {

namespace {

using PopupState = AgentPlayerSelectPopupState;

// Goes through the store registry because a free function has no component to ask for state. The
// result is a copy, so callers may change their own fields and leave the rest as the state has
// them.
PlayerSelectPopupFilterChangedAction CurrentFilter() {
    return PlayerSelectPopupFilterChangedAction::Of(
        Core::ServiceLocator::Get<Core::Store::StoreRegistry>().GetState<PopupState>());
}

} // namespace

// Classes.

void AgentClassFilter::Start() {
    _text->SetKey("$M_TM_SEARCH_CLASS_DEFAULT");
    _button->SetOnClick([this] { Choose().Forget(); });
    RefreshButton();
    Subscribe<PopupState>(&AgentClassFilter::OnStateChanged);
}

// Every available class starts out selected. Without a list the selection is empty, which the
// button shows as the default text.
void AgentClassFilter::SetAvailableClasses(std::optional<std::vector<std::int64_t>> classes) {
    _availableClasses = std::move(classes);
    _selectedClasses.clear();
    if (_availableClasses)
        _selectedClasses.insert(_availableClasses->begin(), _availableClasses->end());
    RefreshButton();
}

void AgentClassFilter::OnStateChanged() {
    const auto& classes = GetState<PopupState>().Classes;
    // After this widget's own dispatch the state already equals the selection, so there is nothing
    // to redraw.
    if (classes && *classes == _selectedClasses)
        return;
    _selectedClasses = classes.value_or(std::set<std::int64_t>{});
    RefreshButton();
}

// One class shows its icon in place of the text; none or several show the text in place of the
// icon, with a different key and colour for each case.
void AgentClassFilter::RefreshButton() const {
    const bool isOne = _selectedClasses.size() == 1;
    _classIcon->SetActive(isOne);
    _text->SetActive(!isOne);
    if (isOne) {
        _classIcon->SetData(*_selectedClasses.begin());
        return;
    }
    const bool isSeveral = _selectedClasses.size() > 1;
    _text->SetKey(isSeveral ? "$M_TM_SEARCH_CLASS_MULTI" : "$M_TM_SEARCH_CLASS_DEFAULT");
    _text->SetColor(isSeveral ? *_buttonTextColorSelected : *_buttonTextColorNormal);
}

Task<> AgentClassFilter::Choose() {
    const auto result = co_await OpenPopup(
        SearchClassInputPopupConfig{.SelectedClasses = _selectedClasses, .CandidateClasses = _availableClasses});
    // If the popup never opened, its result holds no choice, and taking it would overwrite the
    // selection.
    if (!result.PopupWasShown)
        co_return;
    _selectedClasses = result.SelectedClasses;
    RefreshButton();
    auto filter = CurrentFilter();
    filter.Classes = _selectedClasses;
    Dispatch(filter);
}

// The grade grid.

void AgentCraftLevelGrid::Start() {
    // `Recolor` does nothing until this flag is set, so calls that arrive while the cells are
    // being built have no effect.
    _configurated = false;
    const std::int64_t grades = GetState<StaticDataState>().MaxGrade();
    _defaultMinCraftLevel = 1;
    _defaultMaxCraftLevel = grades;
    // Cells are added in grade order from 1, so index 0 holds grade 1. `Recolor` works out the
    // grade from the index and depends on this.
    for (std::int64_t grade = 1; grade <= grades; ++grade) {
        const auto cell = _craftLevelTemplate->Instantiate<Grade2>(*_craftLevelParent);
        cell->SetData(grade, true);
        // Which cells take taps is settled once, here, so the allowed range has to be set before
        // `Start` runs.
        const bool clickable = grade >= _minAllowedCraftLevel && grade <= _maxAllowedCraftLevel;
        cell->SetButtonInteractivity(clickable);
        if (clickable)
            cell->GetButton().SetOnClick([this, grade] { Click(grade); });
        _craftLevels.push_back(cell);
    }
    _resetButton->SetOnClick([this] {
        // Reset goes to the overlap of all grades and the allowed ones: with grades 1 to 10 and 3
        // to 8 allowed, it selects 3 to 8. The change stays inside the grid until it is applied.
        MinCraftLevel = std::max(_defaultMinCraftLevel, _minAllowedCraftLevel);
        MaxCraftLevel = std::min(_defaultMaxCraftLevel, _maxAllowedCraftLevel);
        Recolor();
    });
    _applyButton->SetOnClick([this] {
        if (OnClickApply)
            OnClickApply(MinCraftLevel, MaxCraftLevel);
        Show(false);
    });
    _configurated = true;
    Recolor();
}

// Selects the whole allowed range but does not repaint; the colours follow with the next
// `Recolor`, such as the one that ends `Start`.
void AgentCraftLevelGrid::SetCraftLevelRange(std::int64_t min, std::int64_t max) {
    _minAllowedCraftLevel = min;
    _maxAllowedCraftLevel = max;
    MinCraftLevel = min;
    MaxCraftLevel = max;
}

void AgentCraftLevelGrid::SetMinMaxCraftLevel(std::int64_t min, std::int64_t max) {
    if (MinCraftLevel == min && MaxCraftLevel == max)
        return;
    MinCraftLevel = min;
    MaxCraftLevel = max;
    Recolor();
}

// Opening lends the close area to the enclosing slice, or to the canvas when there is none;
// closing brings it back under the grid. The tap handler is set on opening and cleared on closing.
void AgentCraftLevelGrid::Show(bool isShown) {
    GetNode().SetActive(isShown);
    _closeArea->SetActive(isShown);
    _closeArea->SetOnClick(isShown ? std::function<void()>([this] { Show(false); }) : std::function<void()>{});
    if (isShown) {
        // Out of its own place, over the list that follows the bar, the close area takes every tap around the grid.
        const auto slice = GetNode().GetComponentInParent<Core::UI::Slice>();
        _closeArea->SetParent(slice ? slice->GetNode() : Node::Canvas());
        _closeArea->SetSortingOrder(CloseAreaSortingOrder);
        PlaceBody();
    } else {
        ReturnCloseArea();
    }
}

// The body is placed anew on each update while shown, so it keeps to the grid's node if that
// moves.
void AgentCraftLevelGrid::Update() {
    if (IsShown())
        PlaceBody();
}

// The grid can also be disabled from outside, for instance with a parent, without `Show(false)`.
// The close area would then stay behind in its borrowed place and go on taking taps.
void AgentCraftLevelGrid::OnDisable() {
    ReturnCloseArea();
}

void AgentCraftLevelGrid::PlaceBody() const {
    const Bounds room = GetNode().Rect().WorldBounds();
    _body->SetWorldPosition({room.Min.X, room.Max.Y});
}

void AgentCraftLevelGrid::ReturnCloseArea() const {
    // May run twice for one closing, from `OnDisable` and from `Show`; the parent test makes the
    // second call do nothing. The null tests cover nodes that are already gone during teardown.
    if (_closeArea && GetNode() && _closeArea->Parent() != GetNode()) {
        _closeArea->SetActive(false);
        _closeArea->SetParent(GetNode());
    }
}

// A tap on a real range collapses it to one grade, and the next tap stretches it again. From 3 to
// 8, tapping 5 gives 5 to 5, then 7 gives 5 to 7, then 4 gives 4 to 4. Tapping the single selected
// grade again changes nothing.
void AgentCraftLevelGrid::Click(std::int64_t grade) {
    if (MinCraftLevel != MaxCraftLevel) {
        MinCraftLevel = MaxCraftLevel = grade;
    } else if (grade < MinCraftLevel) {
        MinCraftLevel = grade;
    } else if (grade > MinCraftLevel) {
        MaxCraftLevel = grade;
    }
    Recolor();
}

void AgentCraftLevelGrid::Recolor() const {
    if (!_configurated)
        return;
    for (std::size_t index = 0; index < _craftLevels.size(); ++index) {
        const auto grade = static_cast<std::int64_t>(index) + 1;
        const auto& cell = _craftLevels[index];
        // With 2 to 5 selected, 2 and 5 get the selected colour, 3 and 4 the in-range one, and the
        // others the out-of-range one.
        const bool isEnd = grade == MinCraftLevel || grade == MaxCraftLevel;
        cell->SetSelected(isEnd);
        cell->SetLevelColor(grade < MinCraftLevel || grade > MaxCraftLevel ? *_outOfRangeColor
                            : isEnd                                        ? *_selectedColor
                                                                           : *_inRangeColor);
    }
}

// Grades.

void AgentCraftLevelFilter::SetRange(std::optional<std::int64_t> min, std::optional<std::int64_t> max) {
    // Just stores the limits. `Start` turns them into the first pair and the grid's range, and
    // `OnStateChanged` checks whether there are any.
    _minGradeLimit = min;
    _maxGradeLimit = max;
}

void AgentCraftLevelFilter::Start() {
    if (!*_grid)
        return;
    _button->SetOnClick([this] {
        _grid->Show(!_grid->IsShown());
        // The grid may still hold taps that were never applied, so each opening hands it the pair
        // in force.
        if (_grid->IsShown())
            _grid->SetMinMaxValue(_minGradeValue, _maxGradeValue);
    });
    // Must come before the grid's range is set, which reads the two values stored by this call. A
    // missing limit falls back to grade 1 or to the highest grade.
    SetMinMaxValue(_minGradeLimit.value_or(1), _maxGradeLimit.value_or(GetState<StaticDataState>().MaxGrade()));
    _grid->OnClickApply = [this](std::int64_t min, std::int64_t max) { UpdateMinMaxGrade(min, max); };
    _grid->SetCraftLevelRange(_minGradeValue, _maxGradeValue);
    _grid->Show(false);
    Subscribe<PopupState>(&AgentCraftLevelFilter::OnStateChanged);
}

void AgentCraftLevelFilter::SetMinMaxValue(std::int64_t min, std::int64_t max) {
    // Each bound is redrawn only when it changes, but the grid is handed the pair every time.
    if (min != _minGradeValue) {
        _minGradeValue = min;
        _minGrade->SetData(min, false);
    }
    if (max != _maxGradeValue) {
        _maxGradeValue = max;
        _maxGrade->SetData(max, false);
    }
    if (*_grid)
        _grid->SetMinMaxValue(_minGradeValue, _maxGradeValue);
}

void AgentCraftLevelFilter::OnStateChanged() {
    // With neither limit given, the filter does not follow the state.
    if (!_minGradeLimit && !_maxGradeLimit)
        return;
    const auto& state = GetState<PopupState>();
    if (state.MinGrade != _minGradeValue || state.MaxGrade != _maxGradeValue)
        SetMinMaxValue(state.MinGrade, state.MaxGrade);
}

void AgentCraftLevelFilter::UpdateMinMaxGrade(std::int64_t min, std::int64_t max) {
    // Applying an unchanged pair must not dispatch, as the filter would be the same.
    if (min == _minGradeValue && max == _maxGradeValue)
        return;
    // Stored before the dispatch, so the state change that follows finds equal values in
    // `OnStateChanged` and stops there.
    SetMinMaxValue(min, max);
    auto filter = CurrentFilter();
    filter.MinGrade = min;
    filter.MaxGrade = max;
    Dispatch(filter);
}

// OVR.

void AgentOvrFilter::Start() {
    _button->SetOnClick([this] { Choose().Forget(); });
    RefreshText();
    Subscribe<PopupState>(&AgentOvrFilter::OnStateChanged);
}

void AgentOvrFilter::OnStateChanged() {
    const auto& state = GetState<PopupState>();
    UpdateValue(state.MinOvr, state.MaxOvr);
}

void AgentOvrFilter::UpdateValue(std::optional<std::int64_t> min, std::optional<std::int64_t> max) {
    _minOvrValue = min;
    _maxOvrValue = max;
    RefreshText();
}

// A missing bound shows as dashes: a minimum of 90 alone reads "90 ~ --". The text for no bounds
// at all also replaces the colour set at the top.
void AgentOvrFilter::RefreshText() const {
    _text->SetColor(*_hasValueColor);
    if (_minOvrValue && _maxOvrValue) {
        _text->SetText(fmt::format("{} ~ {}", *_minOvrValue, *_maxOvrValue));
    } else if (_minOvrValue) {
        _text->SetText(fmt::format("{} ~ --", *_minOvrValue));
    } else if (_maxOvrValue) {
        _text->SetText(fmt::format("-- ~ {}", *_maxOvrValue));
    } else {
        _text->SetText(Core::ServiceLocator::Get<Localization>().GetString("M_AGENT_GROWTH_UX_FILTER_008"));
        _text->SetColor(*_emptyColor);
    }
}

Task<> AgentOvrFilter::SetRange(std::optional<std::int64_t> min, std::optional<std::int64_t> max) {
    const Button button = *_button;
    // `Choose` hands the limits to its popup, so the button stays off until they are known; the
    // lookup below may take a while.
    button.SetInteractable(false);
    if (min && max) {
        _minOvrLimit = *min;
        _maxOvrLimit = *max;
    } else {
        const auto limits = co_await Core::ServiceLocator::Get<PlayerSearchFilterLimits>().GetMinMaxOVR(
            GetState<StaticDataState>().PlayerCraftReward, GetState<LivePerformanceState>().IsLpTableReady);
        // A given bound wins over the looked-up one: with 90 given as minimum and looked-up limits
        // of 60 and 130, the limits become 90 and 130.
        _minOvrLimit = min.value_or(limits.Min);
        _maxOvrLimit = max.value_or(limits.Max);
    }
    // Shows the bounds as given, not the looked-up limits, so a missing bound still reads as not
    // chosen.
    UpdateValue(min, max);
    button.SetInteractable(true);
}

Task<> AgentOvrFilter::Choose() {
    const auto result = co_await OpenPopup(AgentOvrMinMaxIntInputPopupConfig{
        .MinValue = _minOvrValue, .MaxValue = _maxOvrValue, .MinLimit = _minOvrLimit, .MaxLimit = _maxOvrLimit});
    if (!result.PopupWasShown)
        co_return;
    // The popup may return either bound empty, and that is stored and dispatched as no bound.
    UpdateValue(result.MinValue, result.MaxValue);
    auto filter = CurrentFilter();
    filter.MinOvr = result.MinValue;
    filter.MaxOvr = result.MaxValue;
    Dispatch(filter);
}

// Reads its limits from the popup state, which has to hold them by now. Without
// `setAvailableClasses`, the class filter starts with nothing selected and its popup gets no
// candidate list. The OVR part may finish after this returns.
void AgentPlayerSearchFilter::Init(bool setAvailableClasses) {
    const auto& state = GetState<PopupState>();
    _classFilter->SetAvailableClasses(setAvailableClasses ? state.ClassList() : std::nullopt);
    _craftLevelFilter->SetRange(state.MinGrade, state.MaxGrade);
    _ovrFilter->SetRange(state.MinOvrLimit, state.MaxOvrLimit).Forget();
}

VEXO_COMPONENT(AgentClassFilter)
VEXO_COMPONENT(AgentCraftLevelGrid)
VEXO_COMPONENT(AgentCraftLevelFilter)
VEXO_COMPONENT(AgentOvrFilter)
VEXO_COMPONENT(AgentPlayerSearchFilter)

} // namespace VEXO::Game::UI
