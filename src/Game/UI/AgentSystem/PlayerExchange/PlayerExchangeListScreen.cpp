/*
 * Lists the exchange offers and lets the user narrow them by player name. The search bar turns
 * typed text into suggestions and dispatches their names; the list never talks to it directly, but
 * rebuilds its rows from PlayerExchangeState, where the search names are read back. Suggestions
 * arrive asynchronously and are dropped when newer input cancels them. The list keeps its
 * selection by key and hands its rows callbacks for tapping and redrawing.
 */
#include "Core/UI/Slice.h"
#include "Engine/Base/Unicode.h"
#include "Game/Handlers/AgentSystem/AgentSystemHandler.h"
#include "Game/SQL/Players/PlayerSearchAids.h"
#include "Game/Store/AgentSystem/PlayerExchange/PlayerExchangeState.h"
#include "Game/Store/LivePerformance/LivePerformanceState.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/SyncTime/SyncTimeState.h"
#include "Game/UI/AgentSystem/PlayerExchange/PlayerExchangeWidgets.h"
#include "Game/UI/Search/SearchBar.h"

#include <algorithm>

namespace VEXO::Game::UI {
namespace {

using Core::ServiceLocator;

/// Suggests the names of the players that take part in some offer, and filters the list by them.
class PlayerExchangeSearchBar final : public SearchBar {
    static constexpr std::size_t Shown = 5;

    void Start() override {
        // The entries are built once and then only shown, hidden or refilled, so the dropdown
        // never holds more than Shown of them.
        for (std::size_t index = 0; index < Shown; ++index) {
            auto entry = _entryTemplate->Instantiate<AutocompleteDropdownEntry>(*_autocompleteContent);
            entry->GetNode().SetActive(false);
            _dropdownList.push_back(std::move(entry));
        }
        _autocompleteParent->SetActive(false);
        Keep(_sanitizedInput->Field().ValueChanged().Subscribe([this](const std::string&) { OnInputChanged(); }));
    }

    // A query still under way would resume and touch this component's fields; cancelling makes it
    // return at the token check instead.
    void OnDestroy() override { _suggesting.Cancel(); }

    void OnSearchButtonClicked() override { Search(); }

    void OnInputChanged() {
        // The old source is cancelled and then replaced, because a request started with a
        // cancelled token would return at once.
        _suggesting.Cancel();
        _suggesting = {};
        const std::string text = _sanitizedInput->GetSanitizedString();
        const bool blank = text.empty();
        // Text equal to the accepted suggestion, whatever its case, needs no new query. Blank text
        // clears the suggestions before Search, which decides by them and so lifts the name
        // filter.
        if (blank || Unicode::EqualsIgnoreCase(text, _acceptedAutocomplete)) {
            HideAutocomplete();
            if (blank) {
                _autocompleteEntries.clear();
                Search();
            }
            return;
        }
        GetAutocomplete(text, _suggesting.Token(), GetState<LivePerformanceState>().IsLpTableReady).Forget();
    }

    // The input is taken by value so that it lives in the coroutine's own frame; the caller's
    // string is gone once the first await suspends.
    Task<> GetAutocomplete(std::string input, CancellationToken token, bool useLivePerformance) {
        if (token.IsCancellationRequested())
            co_return;
        const auto& blacklist = GetState<PlayersState>().BlacklistedPlayers;
        auto entries = co_await ServiceLocator::Get<AutocompletePlayersName>().GetAutocompleteEntries(
            input, blacklist->BlackList ? *blacklist->BlackList : Server::BlackList{}, useLivePerformance,
            GetState<PlayerExchangeState>().AutocompleteWhiteList);
        if (token.IsCancellationRequested())
            co_return;
        // Everything here runs on the main thread and the fill below awaits nothing, so a newer keystroke can only
        // cut in at the query above, which the token check catches: the entries need no lock.
        _autocompleteEntries = std::move(entries);
        _autocompleteParent->SetActive(!_autocompleteEntries.empty());
        // Eight suggestions fill all five entries; three fill the first three and hide the other
        // two. All eight are still kept for Search.
        const std::size_t shown = std::min(_autocompleteEntries.size(), Shown);
        for (std::size_t index = 0; index < _dropdownList.size(); ++index) {
            const auto& entry = _dropdownList[index];
            entry->GetNode().SetActive(index < shown);
            if (index < shown)
                entry->Setup(_autocompleteEntries[index],
                             [this](const std::string& name) { AutocompleteClicked(name); });
        }
    }

    void AutocompleteClicked(const std::string& value) {
        _acceptedAutocomplete = value;
        // Set without notifying, as a change event would run OnInputChanged for text the user
        // didn't type.
        _sanitizedInput->Field().SetTextWithoutNotify(value);
        HideAutocomplete();
        Search();
    }

    /// Every suggestion of the last request counts, not only the five shown.
    void Search() {
        // Goes by the stored suggestions, not by the text in the field, so they have to be up to
        // date before the call.
        if (_autocompleteEntries.empty()) {
            Dispatch(PlayerExchangeOnEmptyNameUpdatedAction{});
        } else {
            std::vector<std::string> names;
            for (const auto& entry : _autocompleteEntries)
                names.push_back(entry.Name);
            Dispatch(PlayerExchangeOnSearchNamesUpdatedAction{std::move(names)});
        }
        HideAutocomplete();
    }

    /// The frame goes with its entries: left up, it would stand empty over the rows until the next suggestions.
    void HideAutocomplete() const {
        for (const auto& entry : _dropdownList)
            entry->GetNode().SetActive(false);
        _autocompleteParent->SetActive(false);
    }

    Bound<Template> _entryTemplate{this, "autocompleteDropdownPrefab"};
    Bound<Node> _autocompleteParent{this, "autocompleteParent"};
    Bound<Node> _autocompleteContent{this, "autocompleteContent"};
    std::vector<Handle<AutocompleteDropdownEntry>> _dropdownList;
    std::vector<AutocompleteEntry> _autocompleteEntries;
    std::string _acceptedAutocomplete;
    CancellationSource _suggesting;
};
VEXO_COMPONENT(PlayerExchangeSearchBar)

/// Every exchange offer as a pair of players, those the user can make now first.
class PlayerExchangeListScreen final : public Core::UI::Slice {
    void Start() override {
        // The loading state stays up until Refresh has something to show.
        _list->ShowLoading();
        Subscribe<PlayerExchangeState>(&PlayerExchangeListScreen::Refresh);
    }

    void OnClose() override {
        Dispatch(PlayerExchangeLeaveListScreen{});
        Slice::OnClose();
    }

    void Refresh() {
        const auto& state = GetState<PlayerExchangeState>();
        // Until the first data arrives, an empty state means not loaded yet, and the loading view
        // stays. Once rows have been shown, the same empty state is drawn as an empty list.
        if (state.Summaries.empty() && state.PlayerExchangeLookupTable.empty() && !_shownOnce)
            return;
        _shownOnce = true;
        // Rows are made anew from the offers, the reserve players that can be exchanged at the
        // synchronized time, and the searched names.
        _rows = PlayerExchangeListRows(
            state.PlayerExchangeLookupTable,
            AgentSystemHandler::ExchangeableReservePlayers(*GetState<PlayersState>().ExpandedPlayers.Get(),
                                                           GetStore<SyncTimeState::Store>().SynchronizedDate()),
            state.SearchPlayerNames);
        ShowRows();
        // Each state change goes back to the top, since the rows may be entirely different. Select
        // calls ShowRows alone and so doesn't request this jump.
        _list->GoToPosition(0);
    }

    /// The selected row is drawn taller, from a template of its own.
    void ShowRows() {
        std::vector<ListRow> rows;
        for (std::size_t index = 0; index < _rows.size(); ++index) {
            // Matching by key lets the selection survive a rebuild that moves the offer to another
            // index. If a search filters it out, no row is selected, but the key is kept and
            // matches again when the offer returns.
            const bool selected = _rows[index]->GetItemKey() == _selectedDataKey;
            // The lambda holds the index, not the content, and looks it up in _rows when it runs.
            // Any change to _rows must therefore be followed by ShowRows, as Refresh does.
            rows.push_back(ListRow::Of<PlayerExchangePairItemWithButtonItem>(
                [this, index, selected](PlayerExchangePairItemWithButtonItem& row) {
                    row.SetData(
                        static_cast<int>(index), _rows.at(index), [this](int tapped) { Select(tapped); },
                        [this](int updated) { Redraw(updated); }, false, true);
                    row.SetSelected(selected);
                },
                selected ? "selectedItemTemplate" : BaseAdaptiveScroll::ItemTemplate));
        }
        _list->ShowRows(std::move(rows));
    }

    void Select(int index) {
        // Checked while still signed: cast first, an index of -1 would become a huge position.
        if (index < 0 || index >= std::ssize(_rows))
            return;
        const std::string key = _rows[static_cast<std::size_t>(index)]->GetItemKey();
        // Tapping the selected row again does nothing; it doesn't clear the selection.
        if (key == _selectedDataKey)
            return;
        _selectedDataKey = key;
        ShowRows();
    }

    // Sets the data again on the one visible row with that index, without rebuilding the list or
    // moving it. A row scrolled out of view is skipped. The size check covers a row whose index
    // lies past the end of a list that has since become shorter.
    void Redraw(int index) {
        for (const auto& row : _list->GetVisibleItems<PlayerExchangePairItemWithButtonItem>()) {
            if (row->Index == index && index < std::ssize(_rows)) {
                row->SetData(
                    index, _rows[static_cast<std::size_t>(index)], [this](int selected) { Select(selected); },
                    [this](int updated) { Redraw(updated); }, false, true);
                return;
            }
        }
    }

    Bound<AdaptiveScroll> _list{this, "list"};
    std::vector<Ref<PlayerExchangePairItemContent>> _rows;
    // Empty until the first tap; it is a key because indexes shift with every refresh.
    std::string _selectedDataKey;
    bool _shownOnce = false;
};
VEXO_SCREEN(PlayerExchangeListScreen)

} // namespace
} // namespace VEXO::Game::UI
