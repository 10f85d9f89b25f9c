/*
 * Shows the player's items as a filtered and sorted grid, and runs the mode in which several items
 * are picked and opened together. OnItemsUpdated is the centre: it keeps the source list, derives
 * _itemsData from it and the store's settings, fills the cells and refreshes the multi-open
 * controls. Cells refer to items by their index in _itemsData, so each change of that list is
 * followed by a new fill. Whether multi-open is on, and its first item, come from MultiOpenState,
 * while the ticked quantities live in _selection on the tab. Clicks either dispatch an action or
 * change _selection and then call UpdateMultiOpenUI.
 */
#include "Game/UI/Items/InventoryTab.h"

#include "Game/Handlers/Items/ItemLocalization.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Store/Items/ItemsState.h"
#include "Game/Store/Items/MultiOpen/MultiOpenState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/SyncTime/SyncTimeState.h"
#include "Game/UI/CommonComponents/CdnImage.h"

namespace VEXO::Game::UI {

/// One item: its picture, name, count and how long it lasts.
class InventoryItemScrollItem final : public Core::UI::ComponentEx, public IScrollItem {
public:
    // Cancels the fill of the item that used this cell before, which may still wait for voucher
    // data, and starts the new one with a fresh token. The item is held by value, so it outlives
    // the wait.
    Task<> SetData(int index, Ref<ItemExpanded> item, std::function<void(int)> onClicked) {
        _fill.Cancel();
        _fill = {};
        return Fill(index, std::move(item), std::move(onClicked), _fill.Token());
    }

    /// What multi-open mode shows on the cell: its tick, its dimming and the quantity it adds.
    void SetMultiOpenStatus(bool isMultiOpenEnabled, const MultiOpenCellStatus& status) {
        // Writes all parts on each call, also when the mode is off, so a reused cell keeps no tick
        // or dimming from another item.
        SetCheckboxActive(isMultiOpenEnabled);
        SetCheckboxToggle(status.IsTicked);
        SetDarkOverlayActive(status.IsDimmed);
        TextArguments bindings;
        for (const auto value : status.Bindings)
            bindings.push_back(value);
        UpdateQuantity(status.QuantityKey, std::move(bindings));
    }
    void SetCheckboxToggle(bool on) { GetNode().Set("ticked", on); }
    void SetCheckboxActive(bool visible) { GetNode().Set("checkable", visible); }
    void SetDarkOverlayActive(bool visible) { GetNode().Set("dimmed", visible); }
    void UpdateQuantity(const std::string& key, TextArguments bindings) { _quantity->SetKey(key, std::move(bindings)); }

    static Ref<ItemInfo> GetItemInfo(const ItemExpanded& item) {
        auto info = MakeRef<ItemInfo>();
        info->IconLoader = CdnManager::GetItemIcon(std::to_string(item.ItemCode()), item.Icon());
        info->Name = ItemLocalization::GetItemName(item);
        info->Count = item.Count();
        return info;
    }

private:
    void OnCreate() override {
        // Index and the callback are read at the time of the click, so one handler serves each
        // item the cell shows in turn.
        Button(GetNode()).SetOnClick([this] {
            if (_onClicked)
                _onClicked(Index);
        });
    }
    // Keeps a waiting fill from writing to a released cell, and drops the callback that captures
    // the tab.
    void OnRelease() override {
        _fill.Cancel();
        _onClicked = {};
    }

    // Index, callback and count are set before the possible wait, the name, picture and expiry
    // after it. Until a voucher's data arrives, the cell therefore already answers clicks for the
    // new item.
    Task<> Fill(int index, Ref<ItemExpanded> item, std::function<void(int)> onClicked, CancellationToken token) {
        Index = index;
        _onClicked = std::move(onClicked);
        GetNode().SetName("item" + std::to_string(item->ItemCode()));
        const auto info = GetItemInfo(*item);
        // Has to stay ahead of the wait: the tab calls SetMultiOpenStatus right after SetData, and
        // a count written later would replace the quantity shown by multi-open.
        _quantity->SetKey("$M_MULTI_ITEM_USE_INVENTORY_COUNT", {item->Count()});
        GetNode().Set("showsCount", ItemsHandler::ShouldItemCountBeVisible(*item));
        // Only vouchers wait here; other items go on without suspending.
        if (item->IsVoucherItem())
            co_await ItemsHandler::UpdateWithVoucherData(item->Opts(), std::to_string(item->ItemCode()), info);
        // The cell has been given another item meanwhile.
        if (token.IsCancellationRequested())
            co_return;
        _itemName->SetText(item->Name());
        GetNode().Set("isNew", item->IsNew());
        ShowExpiry(*item);
        // Without a path the picture is reset, or the previous item's would remain in the reused
        // cell.
        if (!info->IconLoader.RelativePath.empty())
            _image->SetSpriteAsync(info->IconLoader).Forget();
        else
            _image->ResetSprite();
    }

    // Uses the largest unit that fits and cuts off the rest: 47 hours left shows 1 day, 90 minutes
    // shows 1 hour. Anything below one hour, including a time already past, takes the minute
    // label, which has no number.
    void ShowExpiry(const ItemExpanded& item) {
        if (!ItemsHandler::HasExpireTime(item)) {
            _expiry->SetKey("$M_INVENTORY_NO_EXPIRY");
            return;
        }
        const TimeSpan left = *item.ExpireTime() - GetStore<SyncTimeState::Store>().SynchronizedDate();
        if (left.TotalDays() >= 1)
            _expiry->SetKey("$M_INBOX_EXTINCTION_DAY", {static_cast<std::int64_t>(left.TotalDays())});
        else if (left.TotalHours() >= 1)
            _expiry->SetKey("$M_INBOX_EXTINCTION_HOUR", {static_cast<std::int64_t>(left.TotalHours())});
        else
            _expiry->SetKey("$M_INBOX_EXTINCTION_MINUTE");
    }

    Bound<CdnImage> _image{this, "image"};
    Bound<LocalizedText> _itemName{this, "itemName"};
    Bound<LocalizedText> _quantity{this, "quantity"};
    Bound<LocalizedText> _expiry{this, "expiry"};
    std::function<void(int)> _onClicked;
    // The source of the latest fill's token, replaced by each SetData.
    CancellationSource _fill;
};
VEXO_COMPONENT(InventoryItemScrollItem)

// The dropdowns listen from their start: the tab sets them up as it is first shown, which a store's callback does, and
// a subscription made there would come in the middle of the stores' notification.
void InventorySortDropdownController::Start() {
    Subscribe<ItemsState>(&InventorySortDropdownController::OnStateUpdate);
}

// Reads the state once, since OnStateUpdate ignores changes that come before initialization.
void InventorySortDropdownController::OnAfterInitialize() {
    OnStateUpdate();
}

// The row index is the value of the sort option, and OnStateUpdate compares the two the same way.
void InventorySortDropdownController::OnItemCreated(int index, const Handle<DropdownOption>& row) {
    const auto option = static_cast<InventorySortOption>(index);
    row->SetText(ItemLocalization::GetSortOptionLabel(option));
    // Indexed by row, so the names have to follow the order of the options, and a sixth row would
    // need a sixth name.
    constexpr const char* Names[] = {"Latest", "Oldest", "AscendQuantity", "DescendQuantity", "Expiration"};
    row->GetNode().SetName(std::string("SortOption: ") + Names[index]);
    row->SetButtonAction([this, option] {
        Dispatch(InventorySortUpdatedAction{option});
        Close();
    });
}

void InventorySortDropdownController::OnStateUpdate() {
    if (!IsInitialized())
        return;
    const auto option = GetState<ItemsState>().InventoryFilterAndSortSetting->SortOption;
    for (std::size_t index = 0; index < _dropdown->CreatedItems.size(); ++index)
        _dropdown->CreatedItems[index]->SetSelected(static_cast<int>(index) == static_cast<int>(option));
    _dropdownButton->SetText(ItemLocalization::GetSortOptionLabel(option));
}

void InventoryFilterDropdownController::Start() {
    // Listens to both stores because multi-open mode brings its own set of filters.
    Subscribe<ItemsState, MultiOpenState>(&InventoryFilterDropdownController::OnStateUpdate);
}

void InventoryFilterDropdownController::OnAfterInitialize() {
    OnStateUpdate();
}

// Rows are made from _allowedFiltersList, so UpdateFilters has to fill it before CreateItems runs.
void InventoryFilterDropdownController::OnItemCreated(int index, const Handle<DropdownOption>& row) {
    const auto group = _allowedFiltersList.at(index);
    row->SetText(ItemLocalization::GetGroupLabel(group));
    row->GetNode().SetName("filter" + std::to_string(static_cast<int>(group)));
    row->SetButtonAction([this, group] {
        Dispatch(InventoryFilterUpdatedAction{group});
        Close();
    });
}

// Rebuilds the list of filters and returns true only if the offered set differs from the last one
// seen. OnStateUpdate then makes the rows again; on other state changes the existing rows are
// kept.
bool InventoryFilterDropdownController::UpdateFilters() {
    const auto& multiOpen = GetState<MultiOpenState>();
    const auto& offered = multiOpen.IsMultiOpenEnabled
                              ? multiOpen.MultiOpenFilters.Get()
                              : GetState<ItemsState>().InventoryFilterAndSortSetting->AvailableFilters;
    if (offered == _lastAllowedFiltersSet)
        return false;
    _lastAllowedFiltersSet = offered;
    // None and New lead the list whether or not they are offered, and the loop skips them so that
    // neither appears twice. An offer of New, A and B gives None, New, A, B.
    _allowedFiltersList = {ItemGroup::None, ItemGroup::New};
    for (const auto group : offered) {
        if (group != ItemGroup::None && group != ItemGroup::New)
            _allowedFiltersList.push_back(group);
    }
    return true;
}

void InventoryFilterDropdownController::OnStateUpdate() {
    if (!IsInitialized())
        return;
    // Old rows are cleaned up before new ones are made. The selection below looks up each row's
    // group by index, so rows and list must have the same length at that point.
    if (UpdateFilters()) {
        _dropdown->CleanUp();
        _dropdown->CreateItems(NumberOfItems());
    }
    const auto selected = GetState<ItemsState>().InventoryFilterAndSortSetting->GroupFilter;
    for (std::size_t index = 0; index < _dropdown->CreatedItems.size(); ++index)
        _dropdown->CreatedItems[index]->SetSelected(_allowedFiltersList.at(index) == selected);
    _dropdownButton->SetText(ItemLocalization::GetGroupLabel(selected));
}

// Runs on the first showing. The dropdowns are closed once initialized, and the mode fields start
// neutral until OnItemsUpdated copies them from the store.
void InventoryTab::Initialize() {
    _isInitialized = true;
    _isMultiOpenEnabled = false;
    _selectedItemGroup = ItemGroup::None;
    _filterDropdownController->Initialize();
    _filterDropdownController->Close();
    _sortDropdownController->Initialize();
    _sortDropdownController->Close();
}

void InventoryTab::OnCreate() {
    _multiOpenToggleButton->SetOnClick([this] { OnMultiOpenToggleButtonPressed(); });
    _mainCancelButton->SetOnClick([this] { OnMultiOpenCancelButtonPressed(); });
    // Two cancel buttons share one handler: UpdateMultiOpenUI shows the main one before a first
    // item is chosen and the secondary one afterwards.
    _secondaryCancelButton->SetOnClick([this] { OnMultiOpenCancelButtonPressed(); });
    _openButton->SetOnClick([this] { OnMultiOpenOpenButtonPressed(); });
    _deselectAllButton->SetOnClick([this] { OnMultiOpenDeselectButtonPressed(); });
    _selectAllButton->SetOnClick([this] { OnMultiOpenSelectAllButtonPressed(); });
}

// The node is activated and laid out before the items are applied, and _isVisible must be true by
// then, or OnItemsUpdated would return early.
void InventoryTab::ShowTab() {
    if (!_isInitialized)
        Initialize();
    GetNode().SetActive(true);
    _isVisible = true;
    _scrollAnimated = false;
    // Laid out first, so that the cells are made for the room that the grid has.
    GetNode().Rect().RebuildLayout();
    // Items that arrived while the tab was hidden were only stored, and are drawn now.
    if (_source)
        OnItemsUpdated(*_source);
}

// Reports the items as displayed only if the tab was visible, so hiding it twice reports once.
void InventoryTab::HideTab() {
    if (_isVisible)
        Dispatch(InventoryItemsDisplayedAction{});
    _isVisible = false;
    GetNode().SetActive(false);
}

bool InventoryTab::TryCloseDropdown() {
    if (!_isInitialized)
        return false;
    return CloseFirstOpen(_filterDropdownController, _sortDropdownController);
}

// A tab destroyed while visible still reports its items as displayed, before the inventory is
// reported closed.
void InventoryTab::OnDestroy() {
    if (_isVisible)
        Dispatch(InventoryItemsDisplayedAction{});
    Dispatch(InventoryClosedAction{});
}

void InventoryTab::OnItemsUpdated(const std::vector<Ref<ItemExpanded>>& source) {
    // When ShowTab calls, `source` refers to the content of _source, so _source must not be reset
    // while `source` is still being read.
    _source = source;
    // Shown again as the tab is shown, which lays out the grid first and makes its cells for the room it then has.
    if (!_isVisible)
        return;
    const auto& multiOpen = GetState<MultiOpenState>();
    // The mode and the group are copied from the store on each update. With no first item the
    // group is None, and IsGrouped is then false.
    _isMultiOpenEnabled = multiOpen.IsMultiOpenEnabled;
    const Ref<ItemExpanded>& firstItem = multiOpen.MultiOpenFirstItem;
    _selectedItemGroup = firstItem ? firstItem->InventoryFilterId() : ItemGroup::None;
    const auto& setting = *GetState<ItemsState>().InventoryFilterAndSortSetting.Get();
    // Once a first item is chosen, its group and the item itself narrow the list in place of the
    // filter from the dropdown.
    if (IsGrouped())
        ItemsHandler::FilterItemsExpanded(source, _itemsData, _selectedItemGroup, firstItem);
    else
        ItemsHandler::FilterItemsExpanded(source, _itemsData, setting.GroupFilter);
    ItemsHandler::SortItemsExpanded(_itemsData, setting.SortOption);
    // The dropdown's filter has no effect on the grid while a group is held, so it is locked.
    _filterDropdownController->SetInteractable(!IsGrouped());
    // The dropdown names the chosen group, which the list narrows further while multi-open holds one of its own.
    std::size_t inGroup = _itemsData.size();
    // Counts again with the dropdown's own filter: with 40 items in the chosen group and 6 left by
    // multi-open, the dropdown shows 40 while the grid has 6 cells.
    if (IsGrouped()) {
        std::vector<Ref<ItemExpanded>> all;
        ItemsHandler::FilterItemsExpanded(source, all, setting.GroupFilter);
        inGroup = all.size();
    }
    _filterDropdownController->ShowCount(inGroup);

    _gridScroll->Show<InventoryItemScrollItem>(
        static_cast<int>(_itemsData.size()), [this](InventoryItemScrollItem& cell, int index) {
            const auto& item = _itemsData.at(index);
            cell.SetData(index, item, [this](int at) { OnItemClicked(at); }).Forget();
            cell.SetMultiOpenStatus(_isMultiOpenEnabled,
                                    GetMultiOpenCellStatus(_isMultiOpenEnabled, _selection, item->Id(), item->Count()));
        });
    // Revealed once per showing; later updates redraw the cells without the animation. An empty
    // list leaves the reveal for the next update.
    if (!_scrollAnimated && !_itemsData.empty()) {
        _gridScroll->HideItemsAndShowSequentially(TimeSpan::FromSeconds(*_scrollItemsAnimationDelay));
        _scrollAnimated = true;
    }
    // Comes after _itemsData is rebuilt, because the counts are looked up there. The cells above
    // were filled from the selection as it was before, and UpdateMultiOpenUI then gives the
    // visible ones their final status.
    if (_isMultiOpenEnabled)
        RecalculateSelectedItemsData();
    UpdateMultiOpenUI();
}

// Separates the two stages of multi-open: before the first item is chosen the group is None and
// this is false, afterwards the grid is held to one group.
bool InventoryTab::IsGrouped() const {
    return _isMultiOpenEnabled && _selectedItemGroup != ItemGroup::None;
}

// Returns no value for an item that is no longer in the grid, which differs from a count of 0.
std::optional<std::int64_t> InventoryTab::CountOf(const std::string& id) const {
    const auto item = GetItemById(id);
    return item ? std::optional(item->Count()) : std::nullopt;
}

// The cap is set first, so that the quantities are worked out against the current limit.
void InventoryTab::RecalculateSelectedItemsData() {
    _selection.SetCap(GetStore<StaticDataState::Store>().GetMultiOpenMaxSelect());
    _selection.Recalculate([this](const std::string& id) { return CountOf(id); });
}

// Compares sizes only, which is enough while the selected ids come from _itemsData. An empty grid
// with an empty selection also counts as all selected.
bool InventoryTab::AreAllItemsSelected() const {
    return _selection.Size() == _itemsData.size();
}

// Derives all controls from the mode, the group and _selection, so it can be called after any
// change to them. `picking` and `grouped` are never both true: the first shows the tip and main
// cancel button, the second the buttons for opening.
void InventoryTab::UpdateMultiOpenUI() {
    _selection.SetCap(GetStore<StaticDataState::Store>().GetMultiOpenMaxSelect());
    const bool picking = _isMultiOpenEnabled && !IsGrouped();
    const bool grouped = IsGrouped();
    _multiOpenToggleButton->SetActive(!_isMultiOpenEnabled);
    _multiOpenCounter->SetActive(_isMultiOpenEnabled && !_selection.IsEmpty());
    _mainCancelButton->SetActive(picking);
    _multiOpenTip->SetActive(picking);
    _openButton->SetActive(grouped);
    _openButton->SetInteractable(!_selection.IsEmpty());
    _bottomButtonsTopLine->SetActive(grouped);
    _secondaryCancelButton->SetActive(grouped);
    // While grouped, exactly one of the two buttons is shown: deselect when the cap is reached or
    // all items are ticked, select all otherwise.
    const bool isFull = _selection.IsCapReached() || AreAllItemsSelected();
    _deselectAllButton->SetActive(grouped && isFull);
    _selectAllButton->SetActive(grouped && !isFull);
    _openButtonText->SetKey("$ITEM_OPEN_MULTIPLE", {_selection.Sum()});
    // The counter is hidden while nothing is selected, so its text is left alone then.
    if (_isMultiOpenEnabled && !_selection.IsEmpty())
        _multiOpenCounterText->SetKey(
            _selection.IsCapReached() ? "$M_MULTI_ITEM_USE_INVENTORY_OBJECT_COUNT_MAX"
                                      : "$M_MULTI_ITEM_USE_INVENTORY_OBJECT_COUNT",
            {ItemLocalization::GetGroupLabel(_selectedItemGroup), _selection.Sum(), _selection.Cap()});
    // Only visible cells are updated; the others get their status when the grid fills them.
    for (const auto& cell : _gridScroll->GetVisibleItems<InventoryItemScrollItem>())
        UpdateScrollItemMultiOpenStatus(*cell);
}

// A cell whose index no longer lies in _itemsData is skipped.
void InventoryTab::UpdateScrollItemMultiOpenStatus(InventoryItemScrollItem& cell) const {
    const auto item = GetItemAtIndex(cell.Index);
    if (!item)
        return;
    cell.SetMultiOpenStatus(_isMultiOpenEnabled,
                            GetMultiOpenCellStatus(_isMultiOpenEnabled, _selection, item->Id(), item->Count()));
}

void InventoryTab::OnMultiOpenToggleButtonPressed() {
    if (GetState<MultiOpenState>().IsMultiOpenEnabled)
        return;
    // Cleared before the dispatch, so that whatever the action sets off finds no ticks from an
    // earlier round.
    _selection.Clear();
    Dispatch(MultiOpenToggleButtonPressedAction{});
}

// Only asks the store to leave the mode. The selection is kept here and cleared when the mode is
// next turned on.
void InventoryTab::OnMultiOpenCancelButtonPressed() const {
    if (GetState<MultiOpenState>().IsMultiOpenEnabled)
        Dispatch(MultiOpenCancelButtonPressedAction{});
}

// Empties the selection but stays in the mode and its group, which come from the store. The open
// button remains visible and cannot be pressed until something is ticked.
void InventoryTab::OnMultiOpenDeselectButtonPressed() {
    _selection.Clear();
    UpdateMultiOpenUI();
}

void InventoryTab::OnMultiOpenSelectAllButtonPressed() {
    _selection.SetCap(GetStore<StaticDataState::Store>().GetMultiOpenMaxSelect());
    // Items are offered in the order of the grid, so the chosen sort decides which come first
    // against the cap.
    for (const auto& item : _itemsData)
        _selection.TryAdd(item->Id(), item->Count());
    UpdateMultiOpenUI();
}

// Sends items and quantities together, leaving out ids that are no longer in the grid. With a: 3
// and b: 2 selected and b gone, the request holds item a and the quantity 3 for it.
void InventoryTab::OnMultiOpenOpenButtonPressed() const {
    MultiOpenRequestedAction request;
    for (const auto& [id, quantity] : _selection.Entries()) {
        if (const auto item = GetItemById(id)) {
            request.SelectedItems.push_back(item);
            request.SelectedItemQuantities.insert_or_assign(id, quantity);
        }
    }
    Dispatch(std::move(request));
}

// Returns null for an index outside the grid, which callers test, since a cell may carry an index
// from a longer list.
Ref<ItemExpanded> InventoryTab::GetItemAtIndex(int index) const {
    return index < 0 || index >= static_cast<int>(_itemsData.size()) ? nullptr : _itemsData[index];
}

// Searches the filtered list and not the source, so an item hidden by the current filter counts as
// absent.
Ref<ItemExpanded> InventoryTab::GetItemById(const std::string& id) const {
    const auto item = std::ranges::find_if(_itemsData, [&](const auto& held) { return held->Id() == id; });
    return item == _itemsData.end() ? nullptr : *item;
}

// The item is held by its own reference, because a dispatch below may lead to _itemsData being
// rebuilt, after which the index could mean another item.
void InventoryTab::OnItemClicked(int index) {
    const auto item = GetItemAtIndex(index);
    if (!item)
        return;
    // Outside multi-open a click just selects the item, and the selection for opening is not
    // touched.
    if (!_isMultiOpenEnabled) {
        Dispatch(InventoryItemSelectedAction{item});
        return;
    }
    // The first pick fixes the group through the store, and the same click goes on to tick that
    // item below.
    if (!IsGrouped())
        Dispatch(MultiOpenFirstItemSelectedAction{item});
    _selection.SetCap(GetStore<StaticDataState::Store>().GetMultiOpenMaxSelect());
    // A second click on a ticked item removes it; otherwise it is offered with its full count.
    if (_selection.QuantityOf(item->Id()))
        _selection.Remove(item->Id());
    else
        _selection.TryAdd(item->Id(), item->Count());
    // _selection belongs to the tab and changing it notifies no store, so the controls and cells
    // are refreshed here.
    UpdateMultiOpenUI();
}

VEXO_COMPONENT(InventoryTab)
VEXO_COMPONENT(InventorySortDropdownController)
VEXO_COMPONENT(InventoryFilterDropdownController)

} // namespace VEXO::Game::UI
