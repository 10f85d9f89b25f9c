#pragma once

#include "Game/Store/TransferMarket/TransferMarketState.h"
#include "Game/UI/CommonComponents/Buttons.h"
#include "Game/UI/CommonComponents/CdnImage.h"
#include "Game/UI/CommonComponents/Dropdowns.h"
#include "Game/UI/Lists/AdaptiveScroll.h"

namespace VEXO::Game::UI {

/// The id of the entry that stands for every choice, in the search lists and their dropdowns.
inline constexpr std::int64_t AnyId = -1;

/// A text of the search's strings, empty when the key is missing.
std::string SearchText(const std::string& key);

/// What one continent row shows.
struct TransferMarketSearchContinentDropdownItemContent {
    /// -1 stands for every continent.
    std::int32_t ContinentId = -1;
    bool IsSelected = false;
    std::function<void(std::int32_t continentId)> SelectedCallback;
};

/// A continent of the nations list's dropdown, ticked while it is the chosen one.
class TransferMarketSearchContinentDropdownItem final : public Core::UI::ComponentEx {
public:
    void SetData(int index, const TransferMarketSearchContinentDropdownItemContent& content);
    void Release();

    int Index = 0;

private:
    Bound<LocalizedText> _text{this, "label"};
    std::function<void(std::int32_t)> ItemSelectedCallback;
    std::int32_t _continentId = -1;
};

using TransferMarketSearchContinentDropdownList = DropdownGrid<TransferMarketSearchContinentDropdownItem>;

/// The dim behind a picker that opens in place among the filters: it covers the whole screen but for a hole where the
/// picker lies, follows the picker as the filters scroll, and a press on it closes the picker. Shown, it leaves the
/// filters for the screen itself, so that nothing in the list covers it or clips it; hidden, it goes back.
class SearchPickerDim final : public Core::UI::ComponentEx {
public:
    void Show(const Node& picker, std::function<void()> onPressed);
    void Hide();

private:
    void OnCreate() override { _home = GetNode().Parent(); }
    void LateUpdate() override { FitHole(); }
    void FitHole() const;

    Bound<std::vector<Button>> _sides{this, "sides"};
    Node _home;
    Node _picker;
};

/// All continents, then those that the market's nation filter offers; it follows the store and reports a choice,
/// which its list then asks the nations of.
class TransferMarketSearchContinentDropdownController final
    : public DropdownController<TransferMarketSearchContinentDropdownItem> {
public:
    using ContinentSelectedDelegate = std::function<void(std::int32_t continentId)>;
    /// Also for the continent already chosen.
    Event<std::int32_t> ContinentSelected;

private:
    int NumberOfItems() const override { return static_cast<int>(_itemsContent.size()); }
    void OnAfterInitialize() override;
    void OnOpen() override { Rebuild(); }
    void OnItemCreated(int index, const Handle<TransferMarketSearchContinentDropdownItem>& row) override;
    void OnItemReleased(const Handle<TransferMarketSearchContinentDropdownItem>& row) override { row->Release(); }
    void Rebuild();
    void Choose(std::int32_t continentId);

    std::vector<TransferMarketSearchContinentDropdownItemContent> _itemsContent;
    std::int32_t _selectedContinentId = -1;
};

/// What one league row shows.
struct TransferMarketSearchLeaguesDropdownItemContent {
    /// -1 stands for every league.
    std::int64_t LeagueId = -1;
    bool IsSelected = false;
    std::function<void(std::int64_t leagueId)> SelectedCallback;
    std::function<void(std::int64_t leagueId)> UnselectedCallback;
};

/// A league of the clubs list's dropdown: its emblem, dark on the chosen row and light on the others, and its name.
class TransferMarketSearchLeaguesDropdownItem final : public Core::UI::ComponentEx, public IScrollItem {
public:
    void SetData(int index, const TransferMarketSearchLeaguesDropdownItemContent& content);
    void OnRelease() override;

private:
    Bound<LocalizedText> _text{this, "label"};
    Bound<CdnImage> _leagueLogo{this, "emblem"};
    std::function<void(std::int64_t)> ItemSelectedCallback;
    std::int64_t _leagueId = -1;
};

/// The clubs list's league choice: a title that opens a panel of every league. It keeps the leagues that the market
/// held when it started, and its choice changes only by the user's.
class TransferMarketSearchLeaguesDropdown final : public Core::UI::ComponentEx {
public:
    using LeagueSelectedDelegate = std::function<void(std::int64_t leagueId)>;
    /// Also for the league already chosen.
    Event<std::int64_t> LeagueSelected;

    void ToggleVisibility();
    void Show();
    void Hide();
    void Refresh();

private:
    void Start() override;
    void SetTitle();
    void Choose(std::int64_t leagueId);

    Bound<AdaptiveScroll> _scroll{this, "leaguesScroll"};
    Bound<LocalizedText> _localizedTitle{this, "title"};
    Bound<Node> _buttonIconUp{this, "closedIcon"};
    Bound<Node> _buttonIconDown{this, "openIcon"};
    Bound<Node> _content{this, "panel"};
    std::vector<TransferMarketSearchLeaguesDropdownItemContent> _itemsContent;
    SearchScreenTeamAndLeagueFilter _storeFilter;
    std::int64_t _selectedLeagueId = -1;
    bool _isExpanded = false;
};

/// A team-colour dropdown of toggles, one per entry, the chosen one on.
class TransferMarketSearchTeamColorDropdownBase : public DropdownController<ToggleWithText> {
public:
    int GetSelectedIndex() const;

protected:
    virtual std::vector<std::int32_t> Entries() const = 0;
    virtual std::string LabelKey(std::int32_t id) const = 0;
    /// The row's name, by which it is found.
    virtual std::string RowName(std::int32_t id) const = 0;
    /// Reports a choice that has been shown.
    virtual void Choose(std::int32_t id) = 0;
    /// Shows a choice on the button, closes the list and reports it.
    void Pick(std::int32_t id);

    int NumberOfItems() const override { return static_cast<int>(Entries().size()); }
    void OnOpen() override;
    void OnItemCreated(int index, const Handle<ToggleWithText>& row) override;
    void OnItemReleased(const Handle<ToggleWithText>& row) override;
    void Rebuild();

    std::int32_t _selectedId = -1;
};

/// The team-colour list's category choice: all categories, then those that the static switches allow.
class TransferMarketSearchTeamColorCategoryDropdownController final : public TransferMarketSearchTeamColorDropdownBase {
public:
    Event<std::int32_t> CategorySelected;

    void SelectCategory(std::int32_t categoryId) { Pick(categoryId); }

private:
    void OnAfterInitialize() override;
    std::vector<std::int32_t> Entries() const override;
    std::string LabelKey(std::int32_t id) const override;
    std::string RowName(std::int32_t id) const override { return "category" + std::to_string(id); }
    void Choose(std::int32_t id) override;
};

/// The team-colour list's type choice: the types that the chosen category offers.
class TransferMarketSearchTeamColorTypeDropdownController final : public TransferMarketSearchTeamColorDropdownBase {
public:
    Event<std::int32_t> TypeSelected;

    /// Offers that category's types, with all of them chosen.
    void SetSelectedCategoryId(std::int32_t categoryId);
    void SelectType(std::int32_t typeId) { Pick(typeId); }

private:
    void OnAfterInitialize() override;
    std::vector<std::int32_t> Entries() const override;
    std::string LabelKey(std::int32_t id) const override;
    std::string RowName(std::int32_t id) const override { return "type" + std::to_string(id); }
    void Choose(std::int32_t id) override;

    std::int32_t _selectedCategoryId = -1;
};

} // namespace VEXO::Game::UI
