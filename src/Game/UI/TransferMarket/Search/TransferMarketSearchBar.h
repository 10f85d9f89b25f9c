#pragma once

#include "Core/UI/IInputProvider.h"
#include "Game/UI/Search/SearchBar.h"
#include "Game/UI/TransferMarket/Search/TransferMarketSearchScreen.h"

namespace VEXO::Game::UI {

/// The players whose names hold what was typed, under the market's search bar; a tap puts one into the bar.
class AutocompleteDropdown final : public Core::UI::ComponentEx {
public:
    void Show(const std::string& input, bool useLivePerformance);
    void Hide();
    bool IsShown() const { return _frame->IsActive(); }
    bool Covers(Vector2 position) const { return IsShown() && _frame->Rect().WorldBounds().Contains(position); }

    Event<std::string> EntryClicked;

private:
    Task<> Suggest(std::string input, bool useLivePerformance, CancellationToken token);

    Bound<Node> _frame{this, "autocompleteDropdownParent"};
    Bound<Node> _content{this, "autocompleteDropdownContent"};
    Bound<ScrollRect> _scroll{this, "autocompleteDropdownScroll"};
    Bound<Template> _entryTemplate{this, "autocompleteDropdownPrefab"};
    std::vector<Handle<AutocompleteDropdownEntry>> _entries;
    std::optional<CancellationSource> _search;
};

/// The market's search bar: it opens the search screen, proposes names as they are typed, and hands the name to the
/// screen's search.
class TransferMarketSearchBar final : public SearchBar {
public:
    /// Once; later calls do nothing.
    void Initialize(Handle<TransferMarketSearchScreen> searchScreen);
    /// Leaves the field, hides the names and closes the search screen.
    void Close();

private:
    /// A press anywhere but on the bar or the names hides them.
    void Update() override;
    void OnSearchButtonClicked() override;
    void OnSanitizedInputSelected(const std::string& text) override;
    void OnInputChanged();
    void HideSuggestions() const;
    void Draw();

    Bound<Button> _resetButton{this, "resetButton"};
    /// The owner places it, over what the bar opens; without one no names are proposed.
    Bound<AutocompleteDropdown> _autocompleteDropdown{this, "autocompleteDropdown", IfPresent};
    Handle<TransferMarketSearchScreen> _searchScreen;
    bool _isInitialized = false;
    Core::Inject<Core::UI::IInputProvider> _inputProvider;
};

} // namespace VEXO::Game::UI
