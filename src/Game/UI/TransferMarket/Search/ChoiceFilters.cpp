/*
 * Lets the player narrow a transfer market search by choosing from popups, dropdowns and long
 * lists. The components hold only bound UI parts and no copy of a choice: a tap opens a picker,
 * the choice goes out as a dispatched action, and the subscription to TransferMarketState brings
 * it back to be drawn. Two base classes carry the shared flow, one for dropdowns opened in place
 * and one for tiles that open a scrollable list, while their subclasses say which part of the
 * state they read and which action they send. Filters that show long lists also dispatch requests
 * for the list data, at start or just before opening.
 */
#include "Core/UI/ComponentEx.h"
#include "Engine/Base/Errors.h"
#include "Game/Cdn/CdnManager.h"
#include "Game/Handlers/TeamColor/TeamColorFilter.h"
#include "Game/Handlers/TransferMarket/TransferMarketHandler.h"
#include "Game/Localization/Localization.h"
#include "Game/Localization/LocalizationKeys.h"
#include "Game/Navigation/SearchPopups.h"
#include "Game/SQL/Players/PlayerSearchAids.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/TransferMarket/TransferMarketState.h"
#include "Game/UI/CommonComponents/FilterButtons.h"
#include "Game/UI/Lists/ScrollableListPopup.h"
#include "Game/UI/Resources/ResourcesUtils.h"
#include "Game/UI/Search/SearchRangeSide.h"
#include "Game/UI/TeamColor/TeamColorCategoryEmblemContainer.h"
#include "Game/UI/TransferMarket/Search/SearchDropdowns.h"
#include "Server/Static/GrowthRows.h"
#include "Server/Static/TeamColorRows.h"

namespace VEXO::Game::UI {

using Core::ServiceLocator;

namespace {

// Takes templates by name, so a new list needs only its own scroll and row templates; the sorter
// row is the same for all callers. The task carries no result and the callers drop it, so a choice
// reaches them through the state. They pass their destroy token, which ties the list's lifetime to
// the component that opened it.
Task<> ShowSearchList(std::string name, std::string titleKey, const char* list, const char* row,
                      CancellationToken token) {
    return ServiceLocator::Get<ScrollableListPopupManager>().ShowScrollableList(
        std::move(name), std::move(titleKey), Template::Load(list), Template::Load(row), token,
        Template::Load("SorterScrollItem"));
}

} // namespace

/// The classes to search among, chosen in the class popup.
class TransferMarketClassFilter final : public Core::UI::ComponentEx {
    void Start() override {
        Keep(_button->ButtonClicked.Subscribe([this] { Choose().Forget(); }));
        Subscribe<TransferMarketState>(&TransferMarketClassFilter::Draw);
    }

    // Runs as a detached task started by the tap. Nothing is drawn here: the button changes once
    // the dispatched set has come back through the state subscription.
    Task<> Choose() {
        // The popup edits what it is given, so it gets a copy.
        const auto answer = co_await OpenPopup(
            SearchClassInputPopupConfig{.SelectedClasses = GetState<TransferMarketState>().ClassFilterValue},
            PopupStrategy::Keep);
        // A popup that never opened gave no answer, only an empty set: the classes chosen stay.
        if (!answer.PopupWasShown)
            co_return;
        // An empty set from a popup that was shown is a real answer and is sent on, which clears
        // the filter.
        Dispatch(TransferMarketClassFilterSelectedClassesInputAction{answer.SelectedClasses});
    }

    // Has three looks, by the number of chosen classes. None gives the plain picture with the
    // default text, one gives that class's icon without text, and two or more give the plain
    // picture with the "multi" text and a selected button.
    void Draw() const {
        const auto& classes = GetState<TransferMarketState>().ClassFilterValue;
        _button->SetSelected(!classes.empty());
        if (classes.size() == 1) {
            _button->SetSprite(ResourcesUtils::GetClassIcon(*classes.begin()));
            _button->SetBottomText(std::nullopt);
            return;
        }
        // An earlier draw may have left a single class's icon on the button, so it has to be taken
        // off when the selection goes from one class to none or to several.
        _button->ResetSprite();
        _button->SetBottomText(classes.empty() ? "$M_TM_SEARCH_CLASS_DEFAULT" : "$M_TM_SEARCH_CLASS_MULTI",
                               LocalizationTables::MLanguageString);
    }

    Bound<BigFilterButton> _button{this, "button"};
};
VEXO_COMPONENT(TransferMarketClassFilter)

/// Base of the filters that open a list of choices in place, over a layer that closes it.
template <class ChoiceButton>
class SearchDropdownFilter : public Core::UI::ComponentEx {
protected:
    // Must use the same numbering as the positions in _choices, because OpenList compares the two
    // to find the active entry.
    virtual int CurrentValue() const = 0;
    // Sends the action for a new value. Picked calls it only when the value differs from the
    // current one, so implementations need no check of their own.
    virtual void Choose(int value) const = 0;
    // The callback given to the button has to end in Picked, since that is what both stores the
    // value and closes the list.
    virtual void SetupChoice(ChoiceButton& button, int value, bool isActive) = 0;
    // Called from the state subscription and not from Picked, so the text shown follows what the
    // store holds.
    virtual void DrawValue(int value) const = 0;

private:
    void Start() override {
        // Whether the list is open is read from the dropdown node itself, so there is no separate
        // flag that could drift from what is on screen.
        _mainFilterButton->SetOnClick([this] { _dropdown->IsActive() ? CloseList() : OpenList(); });
        // Puts the list, the layer and the button into the closed look before the first draw,
        // whatever state the layout was saved in.
        CloseList();
        Subscribe<TransferMarketState>([this] { DrawValue(CurrentValue()); });
    }

    // Sets the entries up again on each opening, so the highlight follows a value that changed
    // while the list was closed. With a current value of 2, the third entry is set up as active
    // and the others as inactive.
    void OpenList() {
        const int current = CurrentValue();
        for (std::size_t index = 0; index < _choices->size(); ++index)
            SetupChoice(*_choices->at(index), static_cast<int>(index), static_cast<int>(index) == current);
        _dropdown->SetActive(true);
        // The layer closes the list through CloseList, so the button loses its expanded look that
        // way too.
        _searchScreenDim->Show(*_dropdown, [this] { CloseList(); });
        _mainFilterButton->Set("expanded", true);
    }

protected:
    // Picking the value that is already set sends no action, which spares the search state a
    // change that changes nothing, but the list still closes.
    void Picked(int value) {
        if (value != CurrentValue())
            Choose(value);
        CloseList();
    }

    // Without this, a screen hidden while the list is open would come back with the list and its
    // layer still up.
    void OnDisable() override { CloseList(); }

    // Sets fixed values without asking whether the list is open, so it can run repeatedly: at
    // start, after a pick, from the layer and on disabling.
    void CloseList() const {
        _dropdown->SetActive(false);
        _searchScreenDim->Hide();
        _mainFilterButton->Set("expanded", false);
    }

    Bound<Node> _dropdown{this, "dropdown"};
    Bound<SearchPickerDim> _searchScreenDim{this, "searchScreenDim"};
    Bound<Button> _mainFilterButton{this, "mainFilterButton"};
    // Order matters: an entry's position in this vector is the value it stands for.
    Bound<std::vector<Handle<ChoiceButton>>> _choices{this, "choices"};
    Bound<LocalizedText> _filterValueText{this, "filterValueText"};
};

// Positions are cast straight to BodyTypeFilter, so the buttons must be bound in the numeric order
// of that enum; moving one in the layout changes what it selects.
class TransferMarketBodyTypeFilter final : public SearchDropdownFilter<BodyTypeToggleButton> {
    int CurrentValue() const override { return static_cast<int>(GetState<TransferMarketState>().BodyTypeFilterValue); }
    void Choose(int value) const override {
        Dispatch(TransferMarketBodyTypeFilterInputAction{static_cast<BodyTypeFilter>(value)});
    }
    void SetupChoice(BodyTypeToggleButton& button, int value, bool isActive) override {
        // The picked value is read from the pressed button's own BodyType and not captured here,
        // so it is whatever the button holds at the time of the press.
        button.Setup(
            static_cast<BodyTypeFilter>(value),
            [this](BodyTypeToggleButton& chosen) { Picked(static_cast<int>(chosen.BodyType)); }, isActive);
    }
    void DrawValue(int value) const override {
        // The helper gives the bare key, and SetKey is given keys with a leading "$", so the
        // prefix is added here.
        _filterValueText->SetKey(
            "$" + LocalizationKeys::GetPlayerBodyTypeFilterLocalizationKey(static_cast<BodyTypeFilter>(value)));
    }
};
VEXO_COMPONENT(TransferMarketBodyTypeFilter)

class TransferMarketSkillFilter final : public SearchDropdownFilter<SkillToggleButton> {
    int CurrentValue() const override { return GetState<TransferMarketState>().SkillFilterValue; }
    void Choose(int value) const override { Dispatch(TransferMarketSkillFilterInputAction{value}); }
    void SetupChoice(SkillToggleButton& button, int value, bool isActive) override {
        button.Setup(value, [this](SkillToggleButton& chosen) { Picked(chosen.Skill); }, isActive);
    }
    // Zero means that no skill is chosen and shows the title. For a value such as 3 the text is
    // emptied and the "stars" property is set to 3, so the stars alone show the choice.
    void DrawValue(int value) const override {
        if (value == 0)
            _filterValueText->SetKey("$M_TM_SEARCH_SKILL_TITLE");
        else
            _filterValueText->SetText("");
        // Written for zero as well, so going from 3 back to 0 replaces the old count.
        _mainFilterButton->Set("stars", value);
    }
};
VEXO_COMPONENT(TransferMarketSkillFilter)

/// Three trait slots, each chosen from the trait list.
class TransferMarketTraitsFilter final : public Core::UI::ComponentEx {
    // The slot is captured by value in each handler, because the handlers run long after the loop
    // has ended.
    void Start() override {
        for (std::size_t slot = 0; slot < _buttons->size(); ++slot) {
            _buttons->at(slot).SetOnClick([this, slot] {
                // Has to come before the list opens: ShowSearchList gets a title but no slot
                // index, so the state is where the slot being filled is recorded.
                Dispatch(SearchTraitsFilterIndexUpdateAction{static_cast<int>(slot)});
                ShowSearchList("TransferMarketSearchTraitsFilter", SlotTitle(static_cast<int>(slot)),
                               "TransferMarketSearchTraitsScroll", "TransferMarketSearchTraitsScrollItem",
                               DestroyCancellationToken())
                    .Forget();
            });
        }
        Dispatch(SearchTraitsRequestedAction{});
        Subscribe<TransferMarketState>(&TransferMarketTraitsFilter::Draw);
        // Draw writes finished text and not keys, so a change of language needs a redraw of its
        // own; the search state does not change with it.
        Observe(ServiceLocator::Get<Localization>().Tables().SelectedLocaleChanged, [this](const Locale&) { Draw(); });
    }

    // Slots count from 0 and the title keys from 1, so slot 0 uses "M_TM_SEARCH_TRAIT_TITLE_1".
    static std::string SlotTitle(int slot) { return SearchText("M_TM_SEARCH_TRAIT_TITLE_" + std::to_string(slot + 1)); }

    void Draw() const {
        const auto& filter = GetState<TransferMarketState>().SearchScreenTraitsFilter;
        const auto& statics = GetStore<StaticDataState::Store>();
        for (std::size_t slot = 0; slot < _buttons->size(); ++slot) {
            // The checked access throws when there are more buttons than stored ids, so the layout
            // must not bind more slots than the state holds.
            const int id = filter.SelectedTraitsIds.at(slot);
            // An id of -1 marks an empty slot and skips the lookup. An id for which no trait is
            // found ends up the same way, with the slot's title and no "chosen" look.
            const auto trait = id == -1 ? nullptr : statics.GetStaticPlayerTraitById(id);
            _buttons->at(slot).Label().SetText(trait ? SearchText(trait->TraitName)
                                                     : SlotTitle(static_cast<int>(slot)));
            _buttons->at(slot).Set("chosen", trait != nullptr);
        }
    }

    Bound<std::vector<Button>> _buttons{this, "traitButtons"};
};
VEXO_COMPONENT(TransferMarketTraitsFilter)

/// Base of the tiles that open a long list; the tick clears their choice.
class SearchBigButtonFilter : public Core::UI::ComponentEx {
protected:
    // Decides both how the tile is drawn and whether the tick does anything. DrawActive may rely
    // on it having been true just before.
    virtual bool IsActive() const = 0;
    /// A request that refreshes the list's choices, before it opens.
    virtual void OnOpening() const {}
    // Has to bring the state to where IsActive is false, or the next draw would show the old
    // choice again.
    virtual void Clear() const = 0;
    // Fills in only the text and the picture; the tick and the selected look are added afterwards
    // by DrawActiveLook.
    virtual void DrawActive() const = 0;
    virtual Task<> ShowList() = 0;

    // Subclasses that override this send their first data request and then call it, since the
    // click handlers and the subscriptions are set up here.
    void Start() override {
        Keep(_filterButton->ButtonClicked.Subscribe([this] {
            // The request goes out first, so that the list opens on choices that match the current
            // selection.
            OnOpening();
            ShowList().Forget();
        }));
        Keep(_filterButton->CheckboxClicked.Subscribe([this] {
            if (!IsActive())
                return;
            // Shows the cleared look at once; the state change caused by Clear then leads to the
            // same look through Draw.
            DrawInactive();
            Clear();
        }));
        Subscribe<TransferMarketState>(&SearchBigButtonFilter::Draw);
        Observe(ServiceLocator::Get<Localization>().Tables().SelectedLocaleChanged, [this](const Locale&) { Draw(); });
    }

    void Draw() const { IsActive() ? DrawActiveLook() : DrawInactive(); }

    void DrawInactive() const {
        _filterButton->SetEnabled(true);
        _filterButton->SetSelected(false);
        _filterButton->HideCheckbox();
        _filterButton->SetBottomText("$M_TRANSFER_MARKET_ALL", LocalizationTables::MLanguageString);
        _filterButton->ResetSprite();
    }

    // The order matters. DrawActive may call DrawInactive to reset the tile, as the team filter
    // does for several teams, and that hides the tick and drops the selected look, so both are set
    // last.
    void DrawActiveLook() const {
        DrawActive();
        _filterButton->ShowCheckbox();
        _filterButton->SetSelected(true);
    }

    Bound<BigFilterButton> _filterButton{this, "filterButton"};
};

// Filters by a league, by one team or by several. A league id of -1 means no league, and teams
// count even when no league is set.
class TransferMarketTeamsAndLeagueFilter final : public SearchBigButtonFilter {
    void Start() override {
        // The league ids are requested only while the state has none, so coming back to the screen
        // does not ask for them again.
        if (GetState<TransferMarketState>().SearchScreenTeamAndLeagueFilter.LeaguesIds.empty())
            Dispatch(SearchLeaguesIdsRequestedAction{-1});
        SearchBigButtonFilter::Start();
    }
    const SearchScreenTeamAndLeagueFilter& Filter() const {
        return GetState<TransferMarketState>().SearchScreenTeamAndLeagueFilter;
    }
    bool IsActive() const override { return Filter().SelectedLeagueId != -1 || !Filter().SelectedTeamsIds.empty(); }
    // Asks for the teams of the selected league, and passes -1 when none is selected.
    void OnOpening() const override { Dispatch(SearchTeamsRequestedAction{-1, Filter().SelectedLeagueId}); }
    // Resets the league and the teams together, because either of them alone would keep the filter
    // active.
    void Clear() const override { Dispatch(SearchSelectedLeagueAndTeamsUpdateAction{-1, {}}); }
    Task<> ShowList() override {
        return ShowSearchList("TransferMarketSearchTeamsAndLeagueFilter", "$M_TM_SEARCH_CLUB_TITLE",
                              "TransferMarketSearchTeamsScroll", "TransferMarketSearchTeamsScrollItem",
                              DestroyCancellationToken());
    }
    // Teams take precedence over the league. With one team its crest and name show even if a
    // league is set; with none, IsActive guarantees a league id other than -1, so the league can
    // be drawn.
    void DrawActive() const override {
        const auto& teams = Filter().SelectedTeamsIds;
        if (teams.size() == 1) {
            const std::int64_t team = *teams.begin();
            // Names are looked up in their table by the id written as text, so team 25 uses the
            // key "25".
            _filterButton->SetBottomText(std::to_string(team), LocalizationTables::TeamNames);
            _filterButton->SetSprite(CdnManager::GetTeamCrestMediumDark(team));
        } else if (teams.empty()) {
            _filterButton->SetBottomText(std::to_string(Filter().SelectedLeagueId), LocalizationTables::LeagueNames);
            _filterButton->SetSprite(CdnManager::GetLeagueEmblemDarkHc(Filter().SelectedLeagueId));
        } else {
            // Removes a crest or emblem left by an earlier draw, as several teams have no picture
            // of their own. The text set here is replaced on the next line.
            DrawInactive();
            _filterButton->SetBottomText("$M_TM_SEARCH_CLUB_MULTI", LocalizationTables::MLanguageString);
        }
    }
};
VEXO_COMPONENT(TransferMarketTeamsAndLeagueFilter)

class TransferMarketNationAndContinentFilter final : public SearchBigButtonFilter {
    void Start() override {
        if (Filter().ContinentsIds.empty())
            Dispatch(SearchContinentsRequestedAction{});
        SearchBigButtonFilter::Start();
    }
    const SearchScreenNationAndContinentFilter& Filter() const {
        return GetState<TransferMarketState>().SearchScreenNationAndContinentFilter;
    }
    // Either id is enough, so a continent can be searched without naming a nation.
    bool IsActive() const override { return Filter().SelectedNationId != -1 || Filter().SelectedContinentId != -1; }
    // Narrows the nations on offer to the selected continent, with -1 passed on when there is
    // none.
    void OnOpening() const override { Dispatch(SearchNationsRequestedAction{Filter().SelectedContinentId}); }
    void Clear() const override { Dispatch(SearchSelectedContinentAndNationUpdateAction{-1, -1}); }
    Task<> ShowList() override {
        return ShowSearchList("TransferMarketSearchNationAndContinentFilter", "$M_TM_SEARCH_COUNTRY_TITLE",
                              "TransferMarketSearchNationsScroll", "TransferMarketSearchNationsScrollItem",
                              DestroyCancellationToken());
    }
    // A nation is the narrower choice and wins over its continent. If the nation id is -1,
    // IsActive has already ensured that a continent is set, so the code below the early return has
    // an id to draw.
    void DrawActive() const override {
        if (Filter().SelectedNationId != -1) {
            _filterButton->SetBottomText(std::to_string(Filter().SelectedNationId), LocalizationTables::NationNames);
            _filterButton->SetSprite(CdnManager::GetLargeFlag(Filter().SelectedNationId));
            return;
        }
        const auto continent = static_cast<Continent>(Filter().SelectedContinentId);
        _filterButton->SetBottomText(LocalizationKeys::GetContinentKey(continent), LocalizationTables::MLanguageString);
        Sprite icon;
        // The icon lookup throws for a continent it does not know. Catching that leaves the sprite
        // empty and lets the rest of the drawing go on.
        try {
            icon = ResourcesUtils::GetContinentIcon(continent);
        } catch (const KeyNotFoundError&) {
        }
        // A continent without an icon of its own shows the button's own picture.
        icon ? _filterButton->SetSprite(icon) : _filterButton->ResetSprite();
    }
};
VEXO_COMPONENT(TransferMarketNationAndContinentFilter)

class TransferMarketTeamColorFilter final : public SearchBigButtonFilter {
    void Start() override {
        // This filter does not override OnOpening, so this is its only request for the list's
        // choices.
        if (Filter().CategoriesIds.empty())
            Dispatch(SearchTeamColorPopupRequestedAction{});
        SearchBigButtonFilter::Start();
    }
    const SearchScreenTeamColorFilter& Filter() const {
        return GetState<TransferMarketState>().SearchScreenTeamColorFilter;
    }
    bool IsActive() const override { return Filter().SelectedTeamColorFilter != nullptr; }
    void Clear() const override { Dispatch(SearchTeamColorResetFilterAction{}); }
    Task<> ShowList() override {
        return ShowSearchList("TransferMarketSearchTeamColorFilter", "$M_TEAMCOLOR_FILTER_TITLE",
                              "TransferMarketSearchTeamColorsScroll", "TransferMarketSearchTeamColorsScrollItem",
                              DestroyCancellationToken());
    }
    // Dereferences the selected filter without a null check, which holds only because Draw calls
    // it after IsActive has found the pointer set.
    void DrawActive() const override {
        const auto& row = Filter().SelectedTeamColorFilter->ServerTeamColorData();
        _filterButton->SetBottomName(ServiceLocator::Get<Localization>().GetTeamColorBoostName(std::to_string(row.Id)));
        const Node emblem = _filterButton->ShowEmblem();
        // The emblem is filled only if its node carries the container component; otherwise the
        // tile still shows the name.
        if (const auto container = emblem.GetComponent<TeamColorCategoryEmblemContainer>())
            container->SetData(4, row.Id, {});
    }
};
VEXO_COMPONENT(TransferMarketTeamColorFilter)

/// Up to three attributes, each with a range of its values on a grade-1 card.
class TransferMarketStatFilter final : public Core::UI::ComponentEx {
    static constexpr FilterRange Limits = PlayerSearchFilterLimits::MinMaxAttributeAsConstantize;

    // The three vectors run in parallel, one entry per slot. Checked access throws if the layout
    // binds fewer than StatFilterCount of them.
    void Start() override {
        for (int slot = 0; slot < TransferMarketState::StatFilterCount; ++slot) {
            _statButtons->at(slot).SetOnClick([this, slot] { ChooseAttribute(slot).Forget(); });
            _minInputs->at(slot)->Pressed().SetOnClick([this, slot] { AskBound(slot, true).Forget(); });
            _maxInputs->at(slot)->Pressed().SetOnClick([this, slot] { AskBound(slot, false).Forget(); });
        }
        Subscribe<TransferMarketState>(&TransferMarketStatFilter::Draw);
    }

    Task<> ChooseAttribute(int slot) {
        const PlayerAttributeId current = GetState<TransferMarketState>().StatFilterSelection.at(slot);
        const auto answer = co_await OpenPopup(SearchStatInputPopupConfig{current, slot}, PopupStrategy::Keep);
        // Closing without an attribute, or picking the one already set, sends nothing and so
        // leaves the slot and its range alone.
        if (answer.Attribute && *answer.Attribute != current)
            Dispatch(TransferMarketStatFilterAttributeInputAction{slot, *answer.Attribute});
    }

    // Limits the popup by the other bound, so the range cannot be turned round. With (40, -1)
    // stored, asking for the upper bound allows 40 up to Limits.Max, and asking for the lower one
    // allows the full limits, because -1 means unset.
    Task<> AskBound(int slot, bool isMin) {
        const auto& state = GetState<TransferMarketState>();
        const auto [min, max] = state.StatFilterStatsValues.at(slot);
        const PlayerAttributeId attribute = state.StatFilterSelection.at(slot);
        const int lowest = isMin ? Limits.Min : (min < 0 ? Limits.Min : min);
        const int highest = isMin ? (max < 0 ? Limits.Max : max) : Limits.Max;
        // An unset bound is passed as no value and not as -1, which would lie outside the range
        // that the popup is given.
        const auto answer = co_await OpenPopup(SearchIntInputPopupConfig{
            .PopupTitle = isMin ? "$M_TM_SEARCH_STAT_TITLE_MIN" : "$M_TM_SEARCH_STAT_TITLE_MAX",
            .MinValue = lowest,
            .MaxValue = highest,
            .CurrentValue = (isMin ? min : max) < 0 ? std::nullopt : std::optional(isMin ? min : max),
            .PopupTitleParams = {SearchText(LocalizationKeys::GetPlayerAttributeLocalizationKey(attribute))}});
        // The action writes both bounds, and the state may have changed while the popup was open.
        // Reading the pair again keeps the other side's latest value: with (40, 80) stored, an
        // upper answer of 75 sends (40, 75).
        const auto stored = GetState<TransferMarketState>().StatFilterStatsValues.at(slot);
        const int value = answer.Value.value_or(-1);
        Dispatch(TransferMarketStatFilterAttributeValueInputAction{slot, isMin ? std::pair(value, stored.second)
                                                                               : std::pair(stored.first, value)});
    }

    void Draw() const {
        const auto& state = GetState<TransferMarketState>();
        for (int slot = 0; slot < TransferMarketState::StatFilterCount; ++slot) {
            const PlayerAttributeId attribute = state.StatFilterSelection.at(slot);
            const auto [min, max] = state.StatFilterStatsValues.at(slot);
            const bool chosen = attribute != PlayerAttributeId::None;
            // A negative value shows as "--" and is flagged as not set. The sides can be pressed
            // only once the slot has an attribute, since AskBound names that attribute in the
            // popup's title.
            const auto show = [chosen](const SearchRangeSide& side, int value) {
                side.ShowText(value < 0 ? "--" : std::to_string(value), value >= 0);
                side.Pressed().SetInteractable(chosen);
            };
            show(*_minInputs->at(slot), min);
            show(*_maxInputs->at(slot), max);
            // Without an attribute the slot shows its own numbered title, counted from 1: slot 0
            // uses "M_TM_SEARCH_STAT_TITLE_1".
            _statButtons->at(slot).Label().SetText(
                chosen ? SearchText(LocalizationKeys::GetPlayerAttributeLocalizationKey(attribute))
                       : SearchText("M_TM_SEARCH_STAT_TITLE_" + std::to_string(slot + 1)));
            _statButtons->at(slot).Set("chosen", chosen);
        }
    }

    Bound<std::vector<Button>> _statButtons{this, "statButtons"};
    Bound<std::vector<Handle<SearchRangeSide>>> _minInputs{this, "minInputs"};
    Bound<std::vector<Handle<SearchRangeSide>>> _maxInputs{this, "maxInputs"};
};
VEXO_COMPONENT(TransferMarketStatFilter)

} // namespace VEXO::Game::UI
