/*
 * Runs the dropdowns that narrow the transfer market's search lists, and the dim around an open
 * picker. The continent and team-colour controllers subscribe to the market's store and rebuild
 * when it changes, while the league dropdown works from a copy of the filter taken in Start. A
 * pick first updates the dropdown's own selection and then fires an event; nothing here dispatches
 * to the store, so what a choice leads to is up to the event's observer. Rows are filled by index
 * from a list of entries, so that list has to be complete before the rows are made.
 */
#include "Game/UI/TransferMarket/Search/SearchDropdowns.h"

#include "Core/UI/Slice.h"
#include "Game/Handlers/TransferMarket/TransferMarketHandler.h"
#include "Game/Localization/Localization.h"
#include "Game/Localization/LocalizationKeys.h"
#include "Game/Localization/LocalizedText.h"

namespace VEXO::Game::UI {

using Core::ServiceLocator;

std::string SearchText(const std::string& key) {
    return ServiceLocator::Get<Localization>().GetString(key, "");
}

namespace {

/// Above the screen's own layers, as the dropdowns are.
constexpr int PickerDimSortingOrder = 998;

} // namespace

void SearchPickerDim::Show(const Node& picker, std::function<void()> onPressed) {
    _picker = picker;
    for (const Button& side : *_sides)
        side.SetOnClick(onPressed);
    if (const auto slice = GetNode().GetComponentInParent<Core::UI::Slice>())
        GetNode().SetParent(slice->GetNode());
    GetNode().SetSortingOrder(PickerDimSortingOrder);
    // Measured after the move, since a new parent can change the dim's bounds, and before the dim
    // becomes active, so that it does not appear with the hole of an earlier picker.
    FitHole();
    SetActive(true);
}

void SearchPickerDim::Hide() {
    SetActive(false);
    // With no picker FitHole returns at once, so a later call leaves the layout's values alone.
    _picker = {};
    for (const Button& side : *_sides)
        side.ClearOnClick();
    // Skips the move when the dim is at home already, as after a second Hide or one without a
    // Show.
    if (_home && GetNode().Parent() != _home)
        GetNode().SetParent(_home);
}

void SearchPickerDim::FitHole() const {
    if (!_picker)
        return;
    // The layout's coordinates run down from the dim's top left; the world's run up.
    const Bounds dim = Rect().WorldBounds();
    const Bounds hole = _picker.Rect().WorldBounds();
    GetNode().Set("holeX", static_cast<double>(hole.Min.X - dim.Min.X));
    // Measured between the two top edges: with the dim's top at 1000 and the picker spanning 600
    // to 700, holeY is 1000 - 700 = 300 and holeHeight is 100.
    GetNode().Set("holeY", static_cast<double>(dim.Max.Y - hole.Max.Y));
    GetNode().Set("holeWidth", static_cast<double>(hole.Size().X));
    GetNode().Set("holeHeight", static_cast<double>(hole.Size().Y));
}
VEXO_COMPONENT(SearchPickerDim)

namespace {

std::string ContinentKey(std::int32_t continentId) {
    return LocalizationKeys::GetContinentKey(static_cast<Continent>(continentId));
}

// Shared by the rows and the title, so both name a league alike; a league without a name gives an
// empty text.
std::string LeagueTitle(std::int64_t leagueId) {
    return leagueId == AnyId ? SearchText("M_TM_SEARCH_CLUB_ALL")
                             : ServiceLocator::Get<Localization>().GetLeagueName(leagueId).value_or("");
}

} // namespace

// Continents.

void TransferMarketSearchContinentDropdownItem::SetData(
    int index, const TransferMarketSearchContinentDropdownItemContent& content) {
    Index = index;
    _continentId = content.ContinentId;
    ItemSelectedCallback = content.SelectedCallback;
    if (_continentId == AnyId)
        _text->SetText(SearchText("M_TM_SEARCH_COUNTRY_ALL"));
    else
        _text->SetKey(ContinentKey(_continentId));
    GetNode().Set("selected", content.IsSelected);
    GetNode().SetName("continent" + std::to_string(_continentId));
    // The id is read when the row is pressed, not captured here, so a row filled again reports the
    // continent it shows now.
    Button(GetNode()).SetOnClick([this] {
        if (ItemSelectedCallback)
            ItemSelectedCallback(_continentId);
    });
}

void TransferMarketSearchContinentDropdownItem::Release() {
    _text->SetText("");
    // Dropped together with the click, so that a released row keeps no hold on the controller's
    // callback and reports nothing. OnItemCreated makes the row active again.
    ItemSelectedCallback = {};
    Button(GetNode()).ClearOnClick();
    SetActive(false);
}

void TransferMarketSearchContinentDropdownController::OnAfterInitialize() {
    // The selection is read from the store only here. Rebuild keeps the local one, so a choice
    // that is not stored yet outlives a change of the store.
    _selectedContinentId = GetState<TransferMarketState>().SearchScreenNationAndContinentFilter.SelectedContinentId;
    Subscribe<TransferMarketState>(&TransferMarketSearchContinentDropdownController::Rebuild);
}

void TransferMarketSearchContinentDropdownController::Rebuild() {
    _dropdown->CleanUp();
    _itemsContent.clear();
    const auto choose = [this](std::int32_t continentId) { Choose(continentId); };
    // The entry for all comes first: with the ids 3 and 5 and 5 chosen, the rows are -1, 3 and 5,
    // and only the third is marked.
    _itemsContent.push_back({-1, _selectedContinentId == -1, choose});
    for (const std::int32_t id : GetState<TransferMarketState>().SearchScreenNationAndContinentFilter.ContinentsIds)
        _itemsContent.push_back({id, id == _selectedContinentId, choose});
    _dropdown->CreateItems(NumberOfItems());
    _dropdownButton->SetKey(ContinentKey(_selectedContinentId));
}

void TransferMarketSearchContinentDropdownController::OnItemCreated(
    int index, const Handle<TransferMarketSearchContinentDropdownItem>& row) {
    row->SetActive(true);
    row->SetData(index, _itemsContent.at(static_cast<std::size_t>(index)));
}

void TransferMarketSearchContinentDropdownController::Choose(std::int32_t continentId) {
    Close();
    // Set before the event, so that a rebuild which the observer sets off marks the new continent.
    // The button's label is not touched here; Rebuild updates it.
    _selectedContinentId = continentId;
    ContinentSelected.Invoke(continentId);
}

// Leagues.

void TransferMarketSearchLeaguesDropdownItem::SetData(int index,
                                                      const TransferMarketSearchLeaguesDropdownItemContent& content) {
    Index = index;
    _leagueId = content.LeagueId;
    ItemSelectedCallback = content.SelectedCallback;
    _text->SetText(LeagueTitle(_leagueId));
    GetNode().Set("selected", content.IsSelected);
    GetNode().Set("clearsFilter", _leagueId == AnyId);
    GetNode().SetName("league" + std::to_string(_leagueId));
    // The row for all leagues loads no emblem. The others pick the dark or light one just here,
    // which is enough because a choice closes the panel and the next Show fills the rows anew.
    if (_leagueId != AnyId)
        _leagueLogo
            ->SetSpriteAsync(content.IsSelected ? CdnManager::GetLeagueEmblemDarkHc(_leagueId)
                                                : CdnManager::GetLeagueEmblemLightHc(_leagueId))
            .Forget();
    Button(GetNode()).SetOnClick([this] {
        if (ItemSelectedCallback)
            ItemSelectedCallback(_leagueId);
    });
}

void TransferMarketSearchLeaguesDropdownItem::OnRelease() {
    _text->SetText("");
    // Needed because SetData leaves the emblem alone for the row of all leagues, which would
    // otherwise keep the emblem of the league shown before.
    _leagueLogo->ResetSprite();
    ItemSelectedCallback = {};
    Button(GetNode()).ClearOnClick();
}

void TransferMarketSearchLeaguesDropdown::Start() {
    // A copy, not a reference: Refresh lists these leagues however the store changes later.
    _storeFilter = GetState<TransferMarketState>().SearchScreenTeamAndLeagueFilter;
    _selectedLeagueId = _storeFilter.SelectedLeagueId;
    SetTitle();
    Hide();
}

void TransferMarketSearchLeaguesDropdown::ToggleVisibility() {
    if (_isExpanded)
        Hide();
    else
        Show();
    // Changes nowhere else. Show and Hide set only what is visible, so a press on the title has to
    // come through here to keep the flag in step.
    _isExpanded = !_isExpanded;
}

void TransferMarketSearchLeaguesDropdown::Show() {
    Refresh();
    _content->SetActive(true);
    _buttonIconUp->SetActive(false);
    _buttonIconDown->SetActive(true);
}

void TransferMarketSearchLeaguesDropdown::Hide() {
    _content->SetActive(false);
    _buttonIconUp->SetActive(true);
    _buttonIconDown->SetActive(false);
}

void TransferMarketSearchLeaguesDropdown::Refresh() {
    _itemsContent.clear();
    SetTitle();
    const auto choose = [this](std::int64_t leagueId) { Choose(leagueId); };
    _itemsContent.push_back({AnyId, _selectedLeagueId == AnyId, choose, {}});
    for (const std::int64_t id : _storeFilter.LeaguesIds)
        _itemsContent.push_back({id, id == _selectedLeagueId, choose, {}});
    // The callback reads the member by index rather than a copy, so _itemsContent has to stay as
    // it is until the next Refresh.
    _scroll->Show<TransferMarketSearchLeaguesDropdownItem>(
        static_cast<int>(_itemsContent.size()), [this](TransferMarketSearchLeaguesDropdownItem& row, int index) {
            row.SetData(index, _itemsContent.at(static_cast<std::size_t>(index)));
        });
}

void TransferMarketSearchLeaguesDropdown::SetTitle() {
    _localizedTitle->SetText(LeagueTitle(_selectedLeagueId));
}

void TransferMarketSearchLeaguesDropdown::Choose(std::int64_t leagueId) {
    _selectedLeagueId = leagueId;
    SetTitle();
    // A row can be pressed only while the panel is open, so toggling closes it; the observer is
    // told after that.
    ToggleVisibility();
    LeagueSelected.Invoke(leagueId);
}

// Team colours.

int TransferMarketSearchTeamColorDropdownBase::GetSelectedIndex() const {
    const auto entries = Entries();
    const auto found = std::ranges::find(entries, _selectedId);
    // A selection that is not among the entries falls back to the first: with the entries -1, 4
    // and 7, a selected 7 gives 2 and a selected 9 gives 0.
    return found == entries.end() ? 0 : static_cast<int>(found - entries.begin());
}

void TransferMarketSearchTeamColorDropdownBase::Rebuild() {
    _dropdown->CleanUp();
    _dropdown->CreateItems(NumberOfItems());
    // OnItemCreated does not set whether a toggle is on, so the fresh rows get that here.
    OnOpen();
    _dropdownButton->SetKey(LabelKey(_selectedId));
}

void TransferMarketSearchTeamColorDropdownBase::OnOpen() {
    const int selected = GetSelectedIndex();
    for (std::size_t index = 0; index < _dropdown->CreatedItems.size(); ++index)
        _dropdown->CreatedItems.at(index)->SetIsOnWithoutNotify(static_cast<int>(index) == selected);
}

void TransferMarketSearchTeamColorDropdownBase::OnItemCreated(int index, const Handle<ToggleWithText>& row) {
    const std::int32_t id = Entries().at(static_cast<std::size_t>(index));
    // GetString is given the key without its first character, while the button's SetKey takes it
    // whole. The key must not be empty, or substr throws.
    row->SetText(SearchText(LabelKey(id).substr(1)));
    row->GetNode().SetName(RowName(id));
    // Cleared first, so that a row used again does not also report its earlier id.
    row->GetToggle().ValueChanged().Clear();
    // The new state is ignored: a press on the entry that is already on turns it off, yet still
    // picks it.
    row->GetToggle().OnValueChanged([this, id](bool) { Pick(id); });
    row->SetActive(true);
}

void TransferMarketSearchTeamColorDropdownBase::Pick(std::int32_t id) {
    _selectedId = id;
    _dropdownButton->SetKey(LabelKey(id));
    Close();
    Choose(id);
}

void TransferMarketSearchTeamColorDropdownBase::OnItemReleased(const Handle<ToggleWithText>& row) {
    row->GetToggle().ValueChanged().Clear();
    row->SetActive(false);
}

void TransferMarketSearchTeamColorCategoryDropdownController::OnAfterInitialize() {
    Subscribe<TransferMarketState>([this] {
        // Unlike the continents' dropdown, this takes the selection from the store at every
        // change, replacing the local one.
        _selectedId = GetState<TransferMarketState>().SearchScreenTeamColorFilter.SelectedCategoryId;
        Rebuild();
    });
}

std::vector<std::int32_t> TransferMarketSearchTeamColorCategoryDropdownController::Entries() const {
    std::vector<std::int32_t> entries{-1};
    for (const TeamColorCategoryEnum category :
         GetState<TransferMarketState>().SearchScreenTeamColorFilter.CategoriesIds)
        entries.push_back(static_cast<std::int32_t>(category));
    return entries;
}

std::string TransferMarketSearchTeamColorCategoryDropdownController::LabelKey(std::int32_t id) const {
    return LocalizationKeys::GetTeamColorCategoryKey(static_cast<TeamColorCategoryEnum>(id));
}

void TransferMarketSearchTeamColorCategoryDropdownController::Choose(std::int32_t id) {
    CategorySelected.Invoke(id);
}

void TransferMarketSearchTeamColorTypeDropdownController::OnAfterInitialize() {
    Subscribe<TransferMarketState>([this] {
        const auto& filter = GetState<TransferMarketState>().SearchScreenTeamColorFilter;
        // Taken before Rebuild, because Entries lists the types of this category.
        _selectedCategoryId = filter.SelectedCategoryId;
        _selectedId = filter.SelectedTypeId;
        Rebuild();
    });
}

std::vector<std::int32_t> TransferMarketSearchTeamColorTypeDropdownController::Entries() const {
    return TransferMarketHandler::TeamColorTypesOf(
        _selectedCategoryId, *GetState<TransferMarketState>().SearchScreenTeamColorFilter.TypesIdsToCategoriesIdsMap);
}

std::string TransferMarketSearchTeamColorTypeDropdownController::LabelKey(std::int32_t id) const {
    return LocalizationKeys::GetTeamColorTypeKey(static_cast<TeamColorTypesEnum>(id));
}

void TransferMarketSearchTeamColorTypeDropdownController::SetSelectedCategoryId(std::int32_t categoryId) {
    _selectedCategoryId = categoryId;
    // The type goes back to -1 without TypeSelected being fired, so a caller that keeps the type
    // itself has to reset its own.
    _selectedId = -1;
    Rebuild();
}

void TransferMarketSearchTeamColorTypeDropdownController::Choose(std::int32_t id) {
    TypeSelected.Invoke(id);
}

VEXO_COMPONENT(TransferMarketSearchContinentDropdownItem)
VEXO_COMPONENT(TransferMarketSearchContinentDropdownController)
VEXO_COMPONENT(TransferMarketSearchLeaguesDropdownItem)
VEXO_COMPONENT(TransferMarketSearchLeaguesDropdown)
VEXO_COMPONENT(TransferMarketSearchTeamColorCategoryDropdownController)
VEXO_COMPONENT(TransferMarketSearchTeamColorTypeDropdownController)

} // namespace VEXO::Game::UI
