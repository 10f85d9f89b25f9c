/*
 * Lets the player bound a transfer market search by a lower and an upper value, typed into a popup
 * or picked from a dropdown. A shared base reads both bounds from TransferMarketState by filter
 * type, falls back to defaults, and writes changes as actions; the state subscription then redraws
 * the component. The typed filters differ in their type, titles and allowed range, which has to be
 * read before their fields react. The craft level and foot filters use the same two stored bounds
 * but open a picker, and remember which side it was opened for until a choice is made.
 */
#include "Core/UI/ComponentEx.h"
#include "Game/Handlers/TransferMarket/TransferMarketHandler.h"
#include "Game/Localization/Localization.h"
#include "Game/Logger/Loggers.h"
#include "Game/Navigation/SearchPopups.h"
#include "Game/SQL/Players/PlayerSearchAids.h"
#include "Game/Store/LivePerformance/LivePerformanceState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/TransferMarket/TransferMarketState.h"
#include "Game/UI/CommonComponents/Grade2.h"
#include "Game/UI/Search/SearchRangeSide.h"
#include "Game/UI/TransferMarket/Search/SearchDropdowns.h"

namespace VEXO::Game::UI {

namespace {

constexpr auto NoValueText = "--";

// Tells a type that was never written from one that was written as empty. A missing entry gives
// the fallback, while an entry holding nullopt is returned as nullopt, so a cleared bound does not
// spring back to its default.
std::optional<int> StoredOr(const std::map<MinMaxFilterType, std::optional<int>>& values, MinMaxFilterType type,
                            std::optional<int> fallback) {
    const auto found = values.find(type);
    return found == values.end() ? fallback : found->second;
}

} // namespace

/// Base of the range filters: they keep nothing of their own, write through actions and draw from the state. A
/// written bound never passes the other one: it is moved onto it instead.
class MinMaxFilterBase : public Core::UI::ComponentEx {
protected:
    virtual MinMaxFilterType FilterType() const = 0;

    /// The stored value; a bound that was cleared stays cleared, and only a side never written takes the default.
    std::optional<int> MinFilterValue() const {
        return StoredOr(GetState<TransferMarketState>().MinFiltersValues, FilterType(), Defaults().first);
    }
    std::optional<int> MaxFilterValue() const {
        return StoredOr(GetState<TransferMarketState>().MaxFiltersValues, FilterType(), Defaults().second);
    }
    // The foot filter uses the two bounds for two separate feet, so they have no order to keep.
    // With adjusting, a left foot of 4 next to a right foot of "any", stored as -1, would be
    // pulled down to -1.
    bool ShouldAdjustMinMaxValue() const { return FilterType() != MinMaxFilterType::FootAbility; }

    // Compares with the stored upper bound and not with its default, so a side never written does
    // not hold this one back. With 80 stored above, a lower bound of 90 is sent as 80. An empty
    // value skips the comparison and clears the bound.
    void SetMin(std::optional<int> value) const {
        const auto max = StoredOr(GetState<TransferMarketState>().MaxFiltersValues, FilterType(), std::nullopt);
        if (ShouldAdjustMinMaxValue() && value && max && *max < *value)
            value = max;
        Dispatch(TransferMarketSearchMinFilterValueInputAction{FilterType(), value});
    }
    // Mirrors SetMin: with 50 stored below, an upper bound of 40 is sent as 50.
    void SetMax(std::optional<int> value) const {
        const auto min = StoredOr(GetState<TransferMarketState>().MinFiltersValues, FilterType(), std::nullopt);
        if (ShouldAdjustMinMaxValue() && value && min && *min > *value)
            value = min;
        Dispatch(TransferMarketSearchMaxFilterValueInputAction{FilterType(), value});
    }

private:
    // A type without an entry in the table gets a default-constructed pair, so a new filter type
    // works without being listed there.
    TransferMarketConstants::FilterBounds Defaults() const {
        const auto* defaults = TransferMarketConstants::DefaultMinMaxFilterValues().TryGet(FilterType());
        return defaults ? *defaults : TransferMarketConstants::FilterBounds{};
    }
};

/// A range of two typed bounds within what the player table holds. A side opens the number popup once the allowed
/// range has been read; before that a tap does nothing.
class TransferMarketStandardMinMaxFilter : public MinMaxFilterBase {
protected:
    // Awaited once, from ArmFields. The result is kept for the component's life, so later changes
    // to the data do not move the limits.
    virtual Task<FilterRange> FetchAllowedMinMaxValues() = 0;
    virtual std::string GetMinPopupTitle() const = 0;
    virtual std::string GetMaxPopupTitle() const = 0;

    bool IsLpTableReady() const { return GetState<LivePerformanceState>().IsLpTableReady; }
    static PlayerSearchFilterLimits& Limits() { return Core::ServiceLocator::Get<PlayerSearchFilterLimits>(); }
    // Joins the texts with nothing between them, so any space has to come from the texts
    // themselves. The result is finished text and is built anew each time a popup opens.
    static std::string Title(std::initializer_list<const char*> keys) {
        std::string title;
        for (const char* key : keys)
            title += Core::ServiceLocator::Get<Localization>().GetString(key, "");
        return title;
    }

private:
    void Start() override {
        // Drops handlers already on the fields, so that a tap cannot open a popup before its range
        // is known.
        _minInput->Pressed().ClearOnClick();
        _maxInput->Pressed().ClearOnClick();
        // Drawing does not wait for the range: the stored bounds show at once, while the fields
        // become active later.
        Subscribe<TransferMarketState>(&TransferMarketStandardMinMaxFilter::Draw);
        ArmFields().Forget();
    }

    // The handlers are attached after the await and not before it, so Ask cannot run with the
    // default-constructed range. If the read fails with an exception, the fields stay inactive.
    Task<> ArmFields() {
        _allowedMinMaxValues = co_await FetchAllowedMinMaxValues();
        _minInput->Pressed().SetOnClick([this] { Ask(true).Forget(); });
        _maxInput->Pressed().SetOnClick([this] { Ask(false).Forget(); });
    }

    Task<> Ask(bool isMin) {
        // Uses the drawn value, default included, so the popup starts from the number the player
        // sees on the field.
        const auto current = isMin ? MinFilterValue() : MaxFilterValue();
        // Both sides get the whole allowed range, not one narrowed by the other bound. A number
        // that passes the other bound can therefore be entered, and SetMin or SetMax moves it
        // back.
        const auto answer =
            co_await OpenPopup(SearchIntInputPopupConfig{.PopupTitle = isMin ? GetMinPopupTitle() : GetMaxPopupTitle(),
                                                         .MinValue = _allowedMinMaxValues.Min,
                                                         .MaxValue = _allowedMinMaxValues.Max,
                                                         .CurrentValue = current},
                               PopupStrategy::Keep, true);
        // An empty answer clears the bound; a popup that never opened gave none.
        if (answer.PopupWasShown)
            isMin ? SetMin(answer.Value) : SetMax(answer.Value);
    }

    // An absent bound shows the placeholder and is flagged as not set. Zero is a value like any
    // other here, because the test is on the optional and not on the number.
    void Draw() const {
        const auto show = [](const Handle<SearchRangeSide>& side, std::optional<int> value) {
            side->ShowText(value ? std::to_string(*value) : NoValueText, value.has_value());
        };
        show(*_minInput, MinFilterValue());
        show(*_maxInput, MaxFilterValue());
    }

    Bound<SearchRangeSide> _minInput{this, "minInput"};
    Bound<SearchRangeSide> _maxInput{this, "maxInput"};
    // Holds no usable range until ArmFields has finished.
    FilterRange _allowedMinMaxValues;
};

class TransferMarketOVRFilter final : public TransferMarketStandardMinMaxFilter {
    MinMaxFilterType FilterType() const override { return MinMaxFilterType::Ovr; }
    Task<FilterRange> FetchAllowedMinMaxValues() override {
        // Unlike the other ranges, this one also depends on the PlayerCraftReward data, taken from
        // the static state at the moment of the call.
        return Limits().GetMinMaxOVR(GetState<StaticDataState>().PlayerCraftReward, IsLpTableReady());
    }
    // Built from two texts, the name of the value and the word for the side, while the weight,
    // birthdate and height titles use one key for the whole title.
    std::string GetMinPopupTitle() const override { return Title({"M_TRANSFER_MARKET_OVR", "M_COMMON_MIN"}); }
    std::string GetMaxPopupTitle() const override { return Title({"M_TRANSFER_MARKET_OVR", "M_COMMON_MAX"}); }
};
VEXO_COMPONENT(TransferMarketOVRFilter)

class TransferMarketSalaryFilter final : public TransferMarketStandardMinMaxFilter {
    MinMaxFilterType FilterType() const override { return MinMaxFilterType::Salary; }
    Task<FilterRange> FetchAllowedMinMaxValues() override { return Limits().GetMinMaxSalary(IsLpTableReady()); }
    std::string GetMinPopupTitle() const override { return Title({"M_TRANSFER_MARKET_SALARYCAP", "M_COMMON_MIN"}); }
    std::string GetMaxPopupTitle() const override { return Title({"M_TRANSFER_MARKET_SALARYCAP", "M_COMMON_MAX"}); }
};
VEXO_COMPONENT(TransferMarketSalaryFilter)

class TransferMarketWeightFilter final : public TransferMarketStandardMinMaxFilter {
    MinMaxFilterType FilterType() const override { return MinMaxFilterType::Weight; }
    Task<FilterRange> FetchAllowedMinMaxValues() override { return Limits().GetMinMaxWeight(IsLpTableReady()); }
    std::string GetMinPopupTitle() const override { return Title({"M_TM_SEARCH_WEIGHT_MIN"}); }
    std::string GetMaxPopupTitle() const override { return Title({"M_TM_SEARCH_WEIGHT_MAX"}); }
};
VEXO_COMPONENT(TransferMarketWeightFilter)

class TransferMarketBirthdateFilter final : public TransferMarketStandardMinMaxFilter {
    // Birthdates pass through the same integer bounds, popup and ordering rule as the other types,
    // with no handling of their own here.
    MinMaxFilterType FilterType() const override { return MinMaxFilterType::DateOfBirth; }
    Task<FilterRange> FetchAllowedMinMaxValues() override { return Limits().GetMinMaxBirthdate(IsLpTableReady()); }
    std::string GetMinPopupTitle() const override { return Title({"M_TM_SEARCH_BIRTH_MIN"}); }
    std::string GetMaxPopupTitle() const override { return Title({"M_TM_SEARCH_BIRTH_MAX"}); }
};
VEXO_COMPONENT(TransferMarketBirthdateFilter)

class TransferMarketHeightFilter final : public TransferMarketStandardMinMaxFilter {
    MinMaxFilterType FilterType() const override { return MinMaxFilterType::Height; }
    Task<FilterRange> FetchAllowedMinMaxValues() override { return Limits().GetMinMaxHeight(IsLpTableReady()); }
    std::string GetMinPopupTitle() const override { return Title({"M_TM_SEARCH_HEIGHT_MIN"}); }
    std::string GetMaxPopupTitle() const override { return Title({"M_TM_SEARCH_HEIGHT_MAX"}); }
};
VEXO_COMPONENT(TransferMarketHeightFilter)

/// The lowest and highest craft level of the cards to find, each picked from the levels that the other allows.
class TransferMarketCraftLevelFilter final : public MinMaxFilterBase {
    MinMaxFilterType FilterType() const override { return MinMaxFilterType::CraftLevel; }

    // Builds the picker once. The number of levels is read here, so the static data has to be
    // loaded by the time the component starts; with a maximum of 0 the list stays empty.
    void Start() override {
        _minLevelButton->SetOnClick([this] { Toggle(true); });
        _maxLevelButton->SetOnClick([this] { Toggle(false); });
        const auto levels = GetState<StaticDataState>().MaxGrade();
        for (std::int64_t level = 1; level <= levels; ++level) {
            const auto element = _levelTemplate->Instantiate<Grade2>(*_craftLevelParent);
            element->SetData(level);
            // Levels are added in rising order from 1, and Toggle relies on that to work out a
            // level from its position.
            _craftLevels.push_back(element);
        }
        // Comes before the first draw, so the picker starts hidden and both buttons collapsed.
        ClosePicker();
        Subscribe<TransferMarketState>(&TransferMarketCraftLevelFilter::Draw);
    }
    // Closes an open picker with the screen, so it does not reappear when the component is enabled
    // again.
    void OnDisable() override { ClosePicker(); }

    // A bound without a value is drawn as level 1, the lowest there is.
    void Draw() const {
        _minLevel->SetData(MinFilterValue().value_or(1));
        _maxLevel->SetData(MaxFilterValue().value_or(1));
    }

    /// An open picker only closes, whichever button is pressed.
    void Toggle(bool isMin) {
        if (_pickerOpen)
            return ClosePicker();
        // Choose learns which bound to write from this field alone, so it is set before the picker
        // can be pressed.
        _pickingMin = isMin;
        _pickerOpen = true;
        // Falls back to 1 just as Draw does, so the highlighted level is the one shown on the
        // button.
        const int min = MinFilterValue().value_or(1);
        const int max = MaxFilterValue().value_or(1);
        const int current = isMin ? min : max;
        for (std::size_t index = 0; index < _craftLevels.size(); ++index) {
            const int level = static_cast<int>(index) + 1;
            const auto& element = _craftLevels.at(index);
            element->SetSelected(level == current);
            // Leaves only levels that keep the range in order. With 3 to 5 stored, the lower
            // picker allows 1 to 5 and the upper one 3 and above.
            element->SetButtonInteractivity(isMin ? level <= max : level >= min);
            // The same elements serve both bounds, so their look and handlers are set again on
            // each opening.
            element->GetButton().SetOnClick([this, level] { Choose(level); });
        }
        (isMin ? _minLevelButton : _maxLevelButton)->Set("expanded", true);
        _craftLevelDropdown->SetActive(true);
        _searchScreenDim->Show(*_craftLevelDropdown, [this] { ClosePicker(); });
    }

    void Choose(int level) {
        _pickingMin ? SetMin(level) : SetMax(level);
        ClosePicker();
    }

    // Collapses both buttons without checking which one was expanded, so it can be called in any
    // state, including at start when nothing was opened.
    void ClosePicker() {
        _pickerOpen = false;
        _craftLevelDropdown->SetActive(false);
        _searchScreenDim->Hide();
        _minLevelButton->Set("expanded", false);
        _maxLevelButton->Set("expanded", false);
    }

    Bound<Node> _craftLevelDropdown{this, "craftLevelDropdown"};
    Bound<SearchPickerDim> _searchScreenDim{this, "searchScreenDim"};
    Bound<Button> _minLevelButton{this, "minLevelButton"};
    Bound<Button> _maxLevelButton{this, "maxLevelButton"};
    Bound<Grade2> _minLevel{this, "minLevel"};
    Bound<Grade2> _maxLevel{this, "maxLevel"};
    Bound<Template> _levelTemplate{this, "levelTemplate"};
    Bound<Node> _craftLevelParent{this, "craftLevelParent"};
    // Position plus one is the level: the first element stands for level 1.
    std::vector<Handle<Grade2>> _craftLevels;
    bool _pickerOpen = false;
    bool _pickingMin = true;
};
VEXO_COMPONENT(TransferMarketCraftLevelFilter)

/// The weak-foot levels: the lower side holds the left foot's, the upper the right foot's, each 1 to 5 or any.
class TransferMarketFootAbilityLevelFilter final : public MinMaxFilterBase {
    // Written to the state as a number, not as an empty bound. The two read the same, because
    // LeftFilterValue and RightFilterValue also turn an empty bound into -1.
    static constexpr int AnyLevel = -1;

    MinMaxFilterType FilterType() const override { return MinMaxFilterType::FootAbility; }

    void Start() override {
        _leftFootButton->SetOnClick([this] { Toggle(true); });
        _rightFootButton->SetOnClick([this] { Toggle(false); });
        ClosePicker();
        Subscribe<TransferMarketState>(&TransferMarketFootAbilityLevelFilter::Draw);
    }
    void OnDisable() override { ClosePicker(); }

    int LeftFilterValue() const { return MinFilterValue().value_or(AnyLevel); }
    int RightFilterValue() const { return MaxFilterValue().value_or(AnyLevel); }

    // For "any" the label gets a key naming the foot; for a level such as 3 it gets the bare
    // number and the "chosen" look.
    void Draw() const {
        const auto show = [](const Button& button, int value, const char* anyKey) {
            value == AnyLevel ? button.Label().SetKey(anyKey) : button.Label().SetText(std::to_string(value));
            button.Set("chosen", value != AnyLevel);
        };
        show(*_leftFootButton, LeftFilterValue(), "$TRANSFERMARKET_DETAIL_SEARCH_FOOTABILITY_LEFT");
        show(*_rightFootButton, RightFilterValue(), "$TRANSFERMARKET_DETAIL_SEARCH_FOOTABILITY_RIGHT");
    }

    /// An open picker only closes, whichever foot is pressed.
    void Toggle(bool isLeft) {
        if (_pickerOpen)
            return ClosePicker();
        // Set before the entries can be pressed, as Choose uses it to decide which foot the level
        // belongs to.
        _pickingLeft = isLeft;
        _pickerOpen = true;
        _dropdownText->SetKey(isLeft ? "$M_TM_SEARCH_FOOT_SEARCH_L" : "$M_TM_SEARCH_FOOT_SEARCH_R");
        const int current = isLeft ? LeftFilterValue() : RightFilterValue();
        // An entry's position is its level, with position 0 standing for "any", so the buttons
        // must be bound in that order.
        for (std::size_t level = 0; level < _footAbilityLevelButtons->size(); ++level) {
            const Button& entry = _footAbilityLevelButtons->at(level);
            // The first entry carries the foot's name, and the same buttons serve both feet, so
            // its label is written again on each opening.
            if (level == 0)
                entry.Label().SetKey(isLeft ? "$TRANSFERMARKET_DETAIL_SEARCH_FOOTABILITY_LEFT"
                                            : "$TRANSFERMARKET_DETAIL_SEARCH_FOOTABILITY_RIGHT");
            entry.Set("selected", static_cast<int>(level) == current);
            entry.SetOnClick([this, level] { Choose(static_cast<int>(level)); });
        }
        (isLeft ? _leftFootButton : _rightFootButton)->Set("expanded", true);
        _footAbilityLevelDropdown->SetActive(true);
        _searchScreenDim->Show(*_footAbilityLevelDropdown, [this] { ClosePicker(); });
    }

    // Turns a position into a stored level: 0 becomes -1 and 3 stays 3. A position above
    // MaxFootAbility, which a layout with extra buttons could produce, is logged and ignored, with
    // the picker left open and the state unchanged.
    void Choose(int level) {
        if (level < 0 || level > TransferMarketConstants::MaxFootAbility) {
            Loggers::DefaultLogger.LogWarning("Value of foot ability filter outside of the allowed range");
            return;
        }
        const int stored = level == 0 ? AnyLevel : level;
        // The left foot goes into the lower bound and the right foot into the upper one. As this
        // filter type is not adjusted, left 4 and right 2 are both kept.
        _pickingLeft ? SetMin(stored) : SetMax(stored);
        ClosePicker();
    }

    // Resets both foot buttons, so it needs no record of which one opened the picker. It runs at
    // start, after a choice, from the layer and on disabling.
    void ClosePicker() {
        _pickerOpen = false;
        _footAbilityLevelDropdown->SetActive(false);
        _searchScreenDim->Hide();
        _leftFootButton->Set("expanded", false);
        _rightFootButton->Set("expanded", false);
    }

    Bound<Node> _footAbilityLevelDropdown{this, "footAbilityLevelDropdown"};
    Bound<SearchPickerDim> _searchScreenDim{this, "searchScreenDim"};
    Bound<std::vector<Button>> _footAbilityLevelButtons{this, "footAbilityLevelButtons"};
    Bound<Button> _leftFootButton{this, "leftFootButton"};
    Bound<Button> _rightFootButton{this, "rightFootButton"};
    Bound<LocalizedText> _dropdownText{this, "dropdownText"};
    bool _pickerOpen = false;
    bool _pickingLeft = true;
};
VEXO_COMPONENT(TransferMarketFootAbilityLevelFilter)

} // namespace VEXO::Game::UI
