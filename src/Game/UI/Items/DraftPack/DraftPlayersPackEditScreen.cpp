/*
 * Runs the editing of a draft pack's nomination as two tabs, one listing the nominated players and
 * one that filters, searches and lists what was found. Input in either tab is dispatched as
 * actions, and both redraw from DesignatedPlayerPackState and ItemsPreOpenState through their own
 * Refresh, so the stores and not the widgets hold the truth. The search tab switches between its
 * filters and its results by itself, and raises Exit when it is closed with no results to show,
 * which the screen answers by going to the nominated list. Both tabs use the same kind of list,
 * and the screen carries the sorting from one to the other.
 */
#include "Core/Database/DatabaseProvider.h"
#include "Core/UI/IInputProvider.h"
#include "Core/UI/Slice.h"
#include "Engine/Base/Strings.h"
#include "Game/Cdn/CdnManager.h"
#include "Game/ConstantData/ItemConstants.h"
#include "Game/Handlers/Items/ItemLocalization.h"
#include "Game/Handlers/Items/ItemPackCounts.h"
#include "Game/Handlers/Players/PlayerPositionHandler.h"
#include "Game/Navigation/SearchPopups.h"
#include "Game/SQL/Players/PlayerSearchAids.h"
#include "Game/Store/Items/DesignatedPlayerPack/DesignatedPlayerPackState.h"
#include "Game/Store/Items/ItemsPreOpenState.h"
#include "Game/Store/Items/ItemsState.h"
#include "Game/Store/LivePerformance/LivePerformanceState.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/UI/CommonComponents/FilterButtons.h"
#include "Game/UI/CommonComponents/TabNavigation.h"
#include "Game/UI/CommonComponents/TextInputs.h"
#include "Game/UI/Items/DraftPack/DraftPackFilterLists.h"
#include "Game/UI/Items/DraftPack/DraftPackPlayersList.h"
#include "Game/UI/Search/SearchBar.h"
#include "Game/UI/Search/SearchRangeSide.h"

#include <boost/algorithm/string/predicate.hpp>

namespace VEXO::Game::UI {

namespace {

constexpr int SalaryLowest = ItemConstants::MinSalaryForDesignatedPlayerSearch;
constexpr int SalaryHighest = ItemConstants::MaxSalaryForDesignatedPlayerSearch;

// Counts the list being edited, not the committed one. Without a selected item the answer is
// false, and the test of item comes first because the call dereferences it.
bool CanNominateMore(const ItemsPreOpenState& preOpen, const DesignatedPlayerPackState& pack,
                     const Ref<ItemExpanded>& item) {
    return item && ItemPackCounts::CanNominateMorePlayers(static_cast<std::int64_t>(pack.EditNominatedPlayers.size()),
                                                          preOpen.PackPlayers, *item);
}

} // namespace

/// The search tab: the filters, the search, and the cards that it found.
class DraftPackSearchTab final : public Core::UI::ComponentEx {
public:
    // None is only the starting value: ChangeState ignores a change to the current state, so the
    // first real one must differ from it to set up the nodes.
    enum class State { None, Filters, Results };

    // Raised by the close button when there are no results to fall back on; the owner decides
    // where to go.
    Event<> Exit;
    DraftPackPlayersList& PlayersList() const { return **_playersList; }
    // OpenPositions and OpenList set this flag and only this method clears it, so until the screen
    // is shown again no further filter popup opens from this tab.
    void OnShow() { _isFilterPopupOpened = false; }

private:
    void Start() override {
        // A pack's class spans more pages of the players table than the usual cache holds, and each search reads
        // them all: while the tab is up they stay in memory from one search to the next.
        if (Core::ServiceLocator::IsRegistered<Core::Database::IDatabaseProvider>())
            _widerPageCaches =
                Core::Database::WidenPageCaches(Core::ServiceLocator::GetShared<Core::Database::IDatabaseProvider>());
        _searchInput->SetPlaceholderString("$" + std::string(ItemLocalization::DraftPackSearchBarPlaceholderKey));
        _searchInput->Field().OnEndEdit([this](const std::string&) { OnNameTyped(); });
        _searchInput->Field().OnValueChanged([this](const std::string&) { RefreshSuggestions(); });
        // The results can be up with nothing in them, because a later empty result does not leave
        // that state. Focusing the field then brings the filters back; with cards on show they
        // stay.
        _searchInput->Field().OnFocus([this] {
            if (_currentState == State::Results &&
                GetState<DesignatedPlayerPackState>().FilteredExpandedPlayers->empty())
                ChangeState(State::Filters);
        });
        HideSuggestions();
        // Touches no widget: the cleared filters come back through Refresh.
        _resetButton->SetOnClick([] { Dispatch(ClearFiltersAction{}); });
        _closeButton->SetOnClick([this] { ShowResultsOrExit(); });
        _backToFiltersButton->SetOnClick([this] { ChangeState(State::Filters); });
        // The name is sent before the search is asked for, so that text still being edited is part
        // of the filters by then. Hiding the suggestions first also stops a lookup that is still
        // under way.
        _confirmationButton->SetOnClick([this] {
            HideSuggestions();
            OnNameTyped();
            Dispatch(DraftPackMainSearchButtonClickedAction{});
        });

        // For each of these four filters the button opens a picker and the checkbox clears the
        // choice. An id of -1 means no choice, the same value that ShowChoice tests for.
        _positionFilter->ButtonClicked.Subscribe([this] { OpenPositions(); }).Detach();
        _positionFilter->CheckboxClicked.Subscribe([] { Dispatch(PositionFilterChangedAction{}); }).Detach();
        _leagueFilter->ButtonClicked.Subscribe([this] { OpenList(DraftPackPopupType::Leagues); }).Detach();
        _leagueFilter->CheckboxClicked.Subscribe([] { Dispatch(LeagueFilterChangedAction{-1}); }).Detach();
        _teamFilter->ButtonClicked.Subscribe([this] { OpenList(DraftPackPopupType::Clubs); }).Detach();
        _teamFilter->CheckboxClicked.Subscribe([] { Dispatch(TeamFilterChangedAction{-1}); }).Detach();
        _nationalityFilter->ButtonClicked.Subscribe([this] { OpenList(DraftPackPopupType::Nations); }).Detach();
        _nationalityFilter->CheckboxClicked.Subscribe([] { Dispatch(NationalityFilterChangedAction{-1}); }).Detach();

        BindRange(**_ovrMin, "$M_DRAFTPACK_OVR_MIN", true, true);
        BindRange(**_ovrMax, "$M_DRAFTPACK_OVR_MAX", true, false);
        BindRange(**_salaryMin, "$M_DRAFTPACK_SALARY_MIN", false, true);
        BindRange(**_salaryMax, "$M_DRAFTPACK_SALARY_MAX", false, false);

        // Results left from an earlier search are shown straight away. The state is chosen before
        // subscribing, since Refresh decides by it what to draw.
        ChangeState(GetState<DesignatedPlayerPackState>().FilteredExpandedPlayers->empty() ? State::Filters
                                                                                           : State::Results);
        Subscribe<ItemsPreOpenState, DesignatedPlayerPackState>(&DraftPackSearchTab::Refresh);
    }

    // The bounds offered when a rating is asked for. The lower one is the general minimum even
    // when the pack has a higher floor of its own; that floor only affects what ShowFilters
    // displays. The upper one is read from the static data on each call.
    std::pair<int, int> OvrLimits() const {
        return {ItemConstants::MinOvrForDesignatedPlayerSearch, GetStore<StaticDataState::Store>().GetMaxPlayerOvr()};
    }

    /// The rating that an open lower bound stands for: the pack's own floor, where it has one.
    int DefaultOvrMin() const {
        const Ref<ItemExpanded> item = GetState<ItemsState>().SelectedInventoryItem;
        return item && item->StaticItem->DrawMinovr ? static_cast<int>(*item->StaticItem->DrawMinovr)
                                                    : ItemConstants::MinOvrForDesignatedPlayerSearch;
    }

    // Wires one end of a range. The action carries both ends, so the answer for one is sent along
    // with the stored value of the other: with a stored range of 10 to open, answering 20 for the
    // maximum dispatches "10" and "20". The lambdas keep a reference to the side, which must
    // therefore be a member of this tab.
    void BindRange(SearchRangeSide& side, std::string titleKey, bool isOvr, bool isMin) {
        side.Pressed().SetOnClick([this, &side, titleKey, isOvr, isMin] {
            if (_isFilterPopupOpened || Screens().IsAnyPopupOpened())
                return;
            const auto limits = isOvr ? OvrLimits() : std::pair{SalaryLowest, SalaryHighest};
            side.Ask(titleKey, limits,
                     [isOvr, isMin](std::string text) {
                         // Read when the answer arrives, not when the button was pressed, so the
                         // other end is the one then stored.
                         const auto& filters = GetState<DesignatedPlayerPackState>().Filters;
                         const auto range = (isOvr ? filters.Ovr : filters.Salary).value_or(FilterRange{});
                         // An open end travels as an empty text, never as the number behind
                         // FilterRange::Open.
                         std::string min = range.Min == FilterRange::Open ? "" : std::to_string(range.Min);
                         std::string max = range.Max == FilterRange::Open ? "" : std::to_string(range.Max);
                         (isMin ? min : max) = std::move(text);
                         if (isOvr)
                             Dispatch(OvrFilterChangeRequestedAction{min, max});
                         else
                             Dispatch(SalaryFilterChangeRequestedAction{min, max});
                     })
                .Forget();
        });
    }

    // Called when editing ends, on confirmation and when a suggestion is taken. It sends the whole
    // field each time, so the same name can be dispatched more than once.
    void OnNameTyped() const {
        // A field that still held the focus ends its editing as the screen is taken down, after it has gone.
        if (*_searchInput)
            Dispatch(NameFilterChangeRequestedAction{_searchInput->GetSanitizedString()});
    }

    void OnDestroy() override {
        // A lookup may still be waiting for its answer; cancelling makes it return before it
        // touches the destroyed tab.
        _suggestionLookup.Cancel();
        _widerPageCaches.reset();
    }

    /// A press beside the field and its suggestions puts them away.
    void Update() override {
        // The field goes first when the screen is taken down.
        if (!*_searchInput || !_suggestionsParent->IsActiveSelf() || !_inputProvider->HasPointerPressBegan())
            return;
        // A press on the suggestions must leave them up, or the entry would be gone before the tap
        // on it is complete.
        if (!_inputProvider->IsPointerOverRect(_searchInput->GetNode()) &&
            !_inputProvider->IsPointerOverRect(*_suggestionsParent))
            HideSuggestions();
    }

    /// Up to five names for what is being typed; none for a blank text or the name just taken from them.
    void RefreshSuggestions() {
        // Cancelled before anything else, so that a slow answer to an earlier text cannot
        // overwrite the list for this one.
        _suggestionLookup.Cancel();
        const std::string text = _searchInput->GetSanitizedString();
        // Taking a suggestion puts its name in the field, which would otherwise open the list
        // again for that very name. The comparison ignores case.
        if (Strings::IsBlank(text) || boost::algorithm::iequals(text, _acceptedSuggestion)) {
            HideSuggestions();
            return;
        }
        LookUpSuggestions(text, _suggestionLookup.Renew()).Forget();
    }

    // The text is taken by value because the coroutine runs on after its caller has returned.
    Task<> LookUpSuggestions(std::string text, CancellationToken token) {
        const auto& blacklist = GetState<PlayersState>().BlacklistedPlayers->BlackList;
        // A blacklist that is not there is passed as an empty one.
        const auto entries = co_await Core::ServiceLocator::Get<AutocompletePlayersName>().GetAutocompleteEntries(
            text, blacklist ? *blacklist : Server::BlackList{}, GetState<LivePerformanceState>().IsLpTableReady);
        // This must stay ahead of any use of a member: while the coroutine waited, the text may
        // have changed, the list may have been hidden, or the tab may have been destroyed, and
        // each of these cancels the token.
        if (token.IsCancellationRequested())
            co_return;
        // Walks the slots rather than the entries: three entries fill slots 0 to 2 and hide 3 and
        // 4, and entries beyond the fifth are dropped.
        for (std::size_t index = 0; index < _suggestions.size(); ++index) {
            const Handle<AutocompleteDropdownEntry>& entry = *_suggestions[index];
            entry->GetNode().SetActive(index < entries.size());
            if (index < entries.size())
                entry->Setup(entries[index], [this](const std::string& name) { OnSuggestionTapped(name); });
        }
        _suggestionsParent->SetActive(!entries.empty());
    }

    // The name is remembered before the text is set, because the change handler compares against
    // it. It is also sent on from here, as the filter is otherwise updated only when editing ends
    // or the search is confirmed.
    void OnSuggestionTapped(const std::string& name) {
        _acceptedSuggestion = name;
        _searchInput->Field().SetText(name);
        OnNameTyped();
        HideSuggestions();
    }

    void HideSuggestions() {
        // Without this a lookup still under way would bring the list back after it was put away.
        _suggestionLookup.Cancel();
        for (const auto& entry : _suggestions)
            (*entry)->GetNode().SetActive(false);
        _suggestionsParent->SetActive(false);
    }

    void ShowResultsOrExit() {
        if (!GetState<DesignatedPlayerPackState>().FilteredExpandedPlayers->empty())
            ChangeState(State::Results);
        else
            Exit.Invoke();
    }

    void ChangeState(State state) {
        if (state == _currentState)
            return;
        _currentState = state;
        (*_playersList)->GetNode().SetActive(state == State::Results);
        _filtersContainer->SetActive(state == State::Filters);
        _confirmationButton->SetActive(state == State::Filters);
        _resetButton->SetActive(state == State::Filters);
        _closeButton->SetActive(state == State::Filters);
        // The way back stands in for the close button: exactly one of the two is visible in any
        // state.
        _backToFiltersButton->SetActive(state != State::Filters);
    }

    void OpenPositions() {
        if (_isFilterPopupOpened || Screens().IsAnyPopupOpened())
            return;
        // Set before the dispatch, so a second press is turned away even if the popup is not up
        // yet.
        _isFilterPopupOpened = true;
        Dispatch(PositionFilterRequestedAction{});
    }

    void OpenList(DraftPackPopupType type) {
        if (_isFilterPopupOpened || (type != DraftPackPopupType::Nations && Screens().IsAnyPopupOpened()))
            return;
        _isFilterPopupOpened = true;
        // The tab's own token goes with the list, tying the wait to the tab's lifetime.
        ShowDraftPackFilterList(type, DestroyCancellationToken()).Forget();
    }

    void Refresh() {
        const auto& pack = GetState<DesignatedPlayerPackState>();
        // Only a result set other than the last one seen moves the tab to its results. If the user
        // goes back to the filters and changes the league, the old set is still in the store, and
        // without the comparison this refresh would throw them back to it. An empty result does
        // not switch, so a search without hits leaves the filters up.
        if (pack.FilteredExpandedPlayers != _previouslySearchedPlayers && !pack.FilteredExpandedPlayers->empty()) {
            _previouslySearchedPlayers = pack.FilteredExpandedPlayers;
            ChangeState(State::Results);
        }
        // The list is rebuilt on every refresh here, not just for new results, because a
        // nomination or dismissal changes which button a card shows and whether more can be added.
        // The order in which the cards are gathered does not matter, as the list sorts them.
        if (_currentState != State::Filters) {
            PlayerList cards;
            for (const auto& [spid, card] : *pack.FilteredExpandedPlayers)
                cards.push_back(card);
            PlayersList().UpdateListView(
                std::move(cards), pack.EditNominatedPlayers,
                CanNominateMore(GetState<ItemsPreOpenState>(), pack, GetState<ItemsState>().SelectedInventoryItem));
            return;
        }
        ShowFilters(pack.Filters);
    }

    void ShowFilters(const DesignatedPlayerPackState::DraftPlayersFilters& filters) {
        // Text being typed is not overwritten by the stored name. At other times the field follows
        // the store, without notifying, since a change event would look up suggestions for a name
        // that nobody typed. No stored name empties the field.
        if (!_searchInput->Field().IsFocused())
            _searchInput->Field().SetTextWithoutNotify(filters.Name.value_or(""));

        // The set as stored, with what is pending applied: a toggle shows at once what confirming will keep.
        _positionFilter->SetSelected(!filters.Positions.empty());
        if (filters.Positions.empty())
            _positionFilter->ResetBottomText();
        else
            _positionFilter->SetBottomText(
                PlayerPositionHandler::PlayerPositionsToString({filters.Positions.begin(), filters.Positions.end()}),
                LocalizationTables::MLanguageString);

        ShowChoice(**_leagueFilter, filters.LeagueId, LocalizationTables::LeagueNames,
                   CdnManager::GetLeagueEmblemDarkCa);
        // A club can be picked only once a league is chosen.
        _teamFilter->SetEnabled(filters.LeagueId != -1);
        ShowChoice(**_teamFilter, filters.TeamId, LocalizationTables::TeamNames, CdnManager::GetTeamCrestMediumDark);
        ShowChoice(**_nationalityFilter, filters.NationId, LocalizationTables::NationNames, CdnManager::GetLargeFlag);

        const auto [ovrLowest, ovrHighest] = OvrLimits();
        // The pack's floor, not the general minimum, is the value an open lower end displays and
        // against which a change is judged.
        ShowRange(filters.Ovr, DefaultOvrMin(), ovrHighest, **_ovrMin, **_ovrMax);
        ShowRange(filters.Salary, SalaryLowest, SalaryHighest, **_salaryMin, **_salaryMax);
    }

    // Shows one picked id or the empty state for -1. The id as text is the key into the given
    // names table, so 13 is looked up as "13"; the sprite function is called only for a real
    // choice.
    static void ShowChoice(BigFilterButton& button, std::int64_t id, LocalizationTables names,
                           CdnSpriteTask (*sprite)(std::int64_t)) {
        button.SetSelected(id != -1);
        if (id == -1) {
            button.ResetBottomText();
            button.ResetSprite();
            return;
        }
        button.SetBottomText(std::to_string(id), names);
        button.SetSprite(sprite(id));
    }

    // An end counts as modified only if it is set and differs from its default. With a default
    // minimum of 60, a stored 70 shows 70 as modified, while a stored 60 and an open end both show
    // 60 as unmodified. A missing range is treated as open at both ends.
    static void ShowRange(const std::optional<FilterRange>& range, int defaultMin, int defaultMax,
                          const SearchRangeSide& min, const SearchRangeSide& max) {
        const auto side = [](int value, int fallback) {
            const bool isModified = value != FilterRange::Open && value != fallback;
            return std::pair{isModified ? value : fallback, isModified};
        };
        const auto [minValue, minModified] = side(range ? range->Min : FilterRange::Open, defaultMin);
        const auto [maxValue, maxModified] = side(range ? range->Max : FilterRange::Open, defaultMax);
        min.Show(minValue, minModified);
        max.Show(maxValue, maxModified);
    }

    Bound<SanitizedInputField> _searchInput{this, "searchInput"};
    Bound<Node> _suggestionsParent{this, "suggestions"};
    std::array<Bound<AutocompleteDropdownEntry>, 5> _suggestions{
        Bound<AutocompleteDropdownEntry>{this, "suggestion0"}, Bound<AutocompleteDropdownEntry>{this, "suggestion1"},
        Bound<AutocompleteDropdownEntry>{this, "suggestion2"}, Bound<AutocompleteDropdownEntry>{this, "suggestion3"},
        Bound<AutocompleteDropdownEntry>{this, "suggestion4"}};
    // Belongs to the latest lookup only; starting another, hiding the list and destroying the tab
    // all cancel it.
    CancellationSource _suggestionLookup;
    // Kept until another suggestion is taken, so typing the same name again later brings up no
    // list either.
    std::string _acceptedSuggestion;
    // Never read, only held: its lifetime is what keeps the page caches wide.
    std::shared_ptr<const void> _widerPageCaches;
    Bound<Button> _resetButton{this, "resetButton"};
    Bound<Button> _closeButton{this, "closeButton"};
    Bound<Button> _backToFiltersButton{this, "backToFiltersButton"};
    Bound<Node> _filtersContainer{this, "filtersContainer"};
    Bound<BigFilterButton> _positionFilter{this, "positionFilter"};
    Bound<BigFilterButton> _leagueFilter{this, "leagueFilter"};
    Bound<BigFilterButton> _teamFilter{this, "teamFilter"};
    Bound<BigFilterButton> _nationalityFilter{this, "nationalityFilter"};
    Bound<SearchRangeSide> _ovrMin{this, "ovrMin"};
    Bound<SearchRangeSide> _ovrMax{this, "ovrMax"};
    Bound<SearchRangeSide> _salaryMin{this, "salaryMin"};
    Bound<SearchRangeSide> _salaryMax{this, "salaryMax"};
    Bound<Button> _confirmationButton{this, "confirmationButton"};
    Bound<DraftPackPlayersList> _playersList{this, "resultsList"};

    State _currentState = State::None;
    // The last non-empty result that Refresh acted on; empty ones are not recorded.
    DraftPackPlayers _previouslySearchedPlayers;
    bool _isFilterPopupOpened = false;
    Core::Inject<Core::UI::IInputProvider> _inputProvider;
};
VEXO_COMPONENT(DraftPackSearchTab)

/// Changing a draft pack's nomination: the nominated players, and the search for others. Leaving commits the list,
/// after a warning when it is not complete.
class DraftPlayersPackEditScreen final : public Core::UI::Slice {
    // As in the search tab, None lets the first ChangeTab through, and it also marks that there is
    // no tab to take a sorting from.
    enum class Tab { None, SelectedPlayersList, Search };

    void Start() override {
        _selectedPlayersTabButton->AddOnClickAction([this] { ChangeTab(Tab::SelectedPlayersList); });
        _searchTabButton->AddOnClickAction([this] { ChangeTab(Tab::Search); });
        // The navigation is initialised before ChangeTab, which selects a button in it.
        _tabNavigation->Initialize(0);
        ChangeTab(Tab::SelectedPlayersList);
        _searchTab->Exit.Subscribe([this] { ChangeTab(Tab::SelectedPlayersList); }).Detach();
        Subscribe<ItemsPreOpenState, DesignatedPlayerPackState>(&DraftPlayersPackEditScreen::Refresh);
    }

    void OnShow() override {
        Slice::OnShow();
        _searchTab->OnShow();
    }

    // Leaving is only requested here; the screen does not close itself.
    void OnAndroidBackButton() override { Dispatch(DraftPlayerPackEditClosedAction{}); }

    void ChangeTab(Tab tab) {
        if (tab == _currentTab)
            return;
        auto& designated = **_designatedList;
        auto& found = _searchTab->PlayersList();
        // The tab being left hands its sorting to the one being opened, so a list sorted by rating
        // ascending is followed by another in the same order. This has to happen before
        // _currentTab is overwritten. On the first call both lists start with the default, price
        // descending.
        if (_currentTab == Tab::Search)
            designated.ApplySorting(found.GetSortingCurrentValues());
        else if (_currentTab == Tab::SelectedPlayersList)
            found.ApplySorting(designated.GetSortingCurrentValues());
        else {
            designated.ApplySorting({});
            found.ApplySorting({});
        }
        _currentTab = tab;
        designated.GetNode().SetActive(tab == Tab::SelectedPlayersList);
        _searchTab->GetNode().SetActive(tab == Tab::Search);
        _tabNavigation->SetSelectedButton(tab == Tab::Search ? *_searchTabButton : *_selectedPlayersTabButton);
        // Only the search tab's label depends on which tab is open; the other one carries counts
        // and is set in Refresh.
        _searchTabButton->SetKey(tab == Tab::Search ? ItemLocalization::DraftPackSearchTabSelected
                                                    : ItemLocalization::DraftPackSearchTabUnselected);
    }

    // Redraws the nominated list and the counts on its tab, whichever tab is open. The list gets
    // the same ids as cards and as designated players, so its rows offer dismissal.
    void Refresh() {
        const auto& preOpen = GetState<ItemsPreOpenState>();
        const auto& pack = GetState<DesignatedPlayerPackState>();
        const Ref<ItemExpanded> item = GetState<ItemsState>().SelectedInventoryItem;
        // Taken from the ids, since CardsOfNominated may leave some without a card, and those
        // still count.
        const int nominated = static_cast<int>(pack.EditNominatedPlayers.size());
        // With no item selected both numbers are 0; the helpers dereference the item and so must
        // not be reached.
        const int available =
            item ? static_cast<int>(ItemPackCounts::GetAvailablePlayersCount(preOpen.PackPlayers, *item)) : 0;
        const int required = item ? ItemPackCounts::GetRequiredDraftPackPlayersNumber(preOpen.PackPlayers, *item) : 0;
        _selectedPlayersTabButton->SetKey(ItemLocalization::GetNominatedPlayersCountKey(nominated, required),
                                          {nominated, available});
        (*_designatedList)
            ->UpdateListView(CardsOfNominated(pack.EditNominatedPlayers, preOpen, pack), pack.EditNominatedPlayers,
                             CanNominateMore(preOpen, pack, item));
    }

    Bound<TabNavigation> _tabNavigation{this, "tabs"};
    Bound<TabButton> _selectedPlayersTabButton{this, "selectedPlayersTabButton"};
    Bound<TabButton> _searchTabButton{this, "searchTabButton"};
    Bound<DraftPackPlayersList> _designatedList{this, "designatedList"};
    Bound<DraftPackSearchTab> _searchTab{this, "searchTab"};
    Tab _currentTab = Tab::None;
};
VEXO_SCREEN(DraftPlayersPackEditScreen)

} // namespace VEXO::Game::UI
