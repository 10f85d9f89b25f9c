/*
 * Turns typing in the transfer market's name field into proposed names, and a confirmed name into
 * a search. The bar hands the sanitized text to the dropdown, whose coroutine fetches matching
 * names and fills its rows; a tapped row comes back to the bar through EntryClicked. Whether the
 * search screen is open is kept in TransferMarketState, and the bar's Draw follows it. Initialize
 * has to run first, because it stores the screen and makes the subscriptions for typing, picking,
 * confirming and drawing.
 */
#include "Game/UI/TransferMarket/Search/TransferMarketSearchBar.h"

#include "Engine/Base/Unicode.h"
#include "Game/SQL/Players/PlayerSearchAids.h"
#include "Game/Store/LivePerformance/LivePerformanceState.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/TransferMarket/TransferMarketState.h"

namespace VEXO::Game::UI {

using Core::ServiceLocator;

void AutocompleteDropdown::Show(const std::string& input, bool useLivePerformance) {
    if (_search)
        _search->Cancel();
    // Each new name starts at its best matches, wherever the last list had been scrolled to.
    _scroll->ScrollToStart();
    _search.emplace();
    Suggest(input, useLivePerformance, _search->Token()).Forget();
}

void AutocompleteDropdown::Hide() {
    if (_search)
        _search->Cancel();
    _search.reset();
    for (const auto& entry : _entries)
        entry->GetNode().SetActive(false);
    _frame->SetActive(false);
}

// The text is taken by value because the coroutine can outlive the caller's string; a reference
// could dangle after the await.
Task<> AutocompleteDropdown::Suggest(std::string input, bool useLivePerformance, CancellationToken token) {
    const auto& blacklist = GetState<PlayersState>().BlacklistedPlayers;
    const auto entries = co_await ServiceLocator::Get<AutocompletePlayersName>().GetAutocompleteEntries(
        input, blacklist->BlackList ? *blacklist->BlackList : Server::BlackList{}, useLivePerformance);
    // A newer Show or a Hide may have cancelled this request while it waited. Its late answer must
    // not overwrite the newer names or bring back a hidden list.
    if (token.IsCancellationRequested())
        co_return;
    _frame->SetActive(!entries.empty());
    // Rows are added when there are too few and then reused: after an answer of 5 names, one of 3
    // fills rows 0 to 2 and switches rows 3 and 4 off.
    while (_entries.size() < entries.size())
        _entries.push_back(_entryTemplate->Instantiate<AutocompleteDropdownEntry>(*_content));
    for (std::size_t index = 0; index < _entries.size(); ++index) {
        const auto& entry = _entries.at(index);
        entry->GetNode().SetActive(index < entries.size());
        if (index < entries.size())
            entry->Setup(entries.at(index), [this](const std::string& name) { EntryClicked.Invoke(name); });
    }
}

VEXO_COMPONENT(AutocompleteDropdown)

void TransferMarketSearchBar::Initialize(Handle<TransferMarketSearchScreen> searchScreen) {
    // A second pass would subscribe again, and one confirm tap would then start two searches.
    if (_isInitialized)
        return;
    _isInitialized = true;
    _searchScreen = std::move(searchScreen);
    HideSuggestions();
    _resetButton->SetOnClick([this] {
        _sanitizedInput->Field().SetTextWithoutNotify("");
        Dispatch(TransferMarketSearchBarResetButtonClickedAction{});
    });
    Keep(_sanitizedInput->Field().ValueChanged().Subscribe([this](const std::string&) { OnInputChanged(); }));
    if (*_autocompleteDropdown) {
        Keep(_autocompleteDropdown->EntryClicked.Subscribe([this](const std::string& name) {
            // Set without notifying, or the picked name would count as typing and open the list
            // again.
            _sanitizedInput->Field().SetTextWithoutNotify(name);
            HideSuggestions();
            // The caret goes behind the last character, not the last byte: in UTF-8 "Müller" has 7
            // bytes but 6 characters.
            SetCaret(_sanitizedInput->Field(), static_cast<int>(Unicode::Length(name)));
        }));
    }
    Keep(_searchScreen->ConfirmButtonClicked.Subscribe([this] {
        HideSuggestions();
        _searchScreen->Search(_sanitizedInput->GetSanitizedString());
    }));
    Subscribe<TransferMarketState>(&TransferMarketSearchBar::Draw);
}

void TransferMarketSearchBar::Close() {
    _sanitizedInput->Field().Unfocus();
    HideSuggestions();
    if (_searchScreen)
        _searchScreen->Close();
}

void TransferMarketSearchBar::Update() {
    if (!*_autocompleteDropdown || !_autocompleteDropdown->IsShown() || !_inputProvider->HasPointerPressBegan())
        return;
    const Vector2 position = _inputProvider->PointerPosition();
    // The list counts as inside, so that a press on a name does not switch its row off before the
    // click arrives.
    if (!GetNode().Rect().WorldBounds().Contains(position) && !_autocompleteDropdown->Covers(position))
        HideSuggestions();
}

void TransferMarketSearchBar::OnSearchButtonClicked() {
    if (_searchScreen)
        _searchScreen->Open();
}

void TransferMarketSearchBar::OnSanitizedInputSelected(const std::string&) {
    if (_searchScreen)
        _searchScreen->Open();
    OnInputChanged();
}

void TransferMarketSearchBar::OnInputChanged() {
    const std::string text = _sanitizedInput->GetSanitizedString();
    // Hiding also cancels a pending request, so names for the deleted text cannot appear under an
    // empty field.
    if (text.empty())
        HideSuggestions();
    else if (*_autocompleteDropdown)
        _autocompleteDropdown->Show(text, GetState<LivePerformanceState>().IsLpTableReady);
}

void TransferMarketSearchBar::HideSuggestions() const {
    if (*_autocompleteDropdown)
        _autocompleteDropdown->Hide();
}

void TransferMarketSearchBar::Draw() {
    const bool closed = !GetState<TransferMarketState>().IsSearchScreenOpen;
    // A name does not outlive the screen: each draw in the closed state empties the field.
    if (closed)
        _sanitizedInput->Field().SetTextWithoutNotify("");
    _sanitizedInput->SetPlaceholderString(closed ? "$M_TRANSFER_MARKET_NAME_INPUT"
                                                 : "$M_TRANSFER_MARKET_SEARCH_NAME_INPUT");
    _searchButton->SetActive(closed);
    _resetButton->SetActive(!closed);
}

VEXO_COMPONENT(TransferMarketSearchBar)

} // namespace VEXO::Game::UI
