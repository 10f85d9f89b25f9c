#include "Game/UI/Items/InventoryTab.h"

#include "Game/Handlers/Items/ItemLocalization.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Store/Items/ItemsState.h"
#include "Game/Store/SyncTime/SyncTimeState.h"
#include "Game/UI/CommonComponents/CdnImage.h"

namespace VEXO::Game::UI {

/// One item: its picture, name, count and how long it lasts.
class InventoryItemScrollItem final : public Core::UI::ComponentEx, public IScrollItem {
public:
    Task<> SetData(int index, Ref<ItemExpanded> item, std::function<void(int)> onClicked) {
        _fill.Cancel();
        _fill = {};
        return Fill(index, std::move(item), std::move(onClicked), _fill.Token());
    }

    static Ref<ItemInfo> GetItemInfo(const ItemExpanded& item) {
        auto info = MakeRef<ItemInfo>();
        info->IconLoader = CdnManager::GetItemIcon(std::to_string(item.ItemCode()), item.Icon());
        info->Name = ItemLocalization::GetItemName(item);
        info->Count = item.Count();
        return info;
    }

private:
    void OnCreate() override {
        Button(GetNode()).SetOnClick([this] {
            if (_onClicked)
                _onClicked(Index);
        });
    }
    void OnRelease() override {
        _fill.Cancel();
        _onClicked = {};
    }

    Task<> Fill(int index, Ref<ItemExpanded> item, std::function<void(int)> onClicked, CancellationToken token) {
        Index = index;
        _onClicked = std::move(onClicked);
        GetNode().SetName("item" + std::to_string(item->ItemCode()));
        const auto info = GetItemInfo(*item);
        _quantity->SetKey("$M_MULTI_ITEM_USE_INVENTORY_COUNT", {item->Count()});
        GetNode().Set("showsCount", ItemsHandler::ShouldItemCountBeVisible(*item));
        if (item->IsVoucherItem())
            co_await ItemsHandler::UpdateWithVoucherData(item->Opts(), std::to_string(item->ItemCode()), info);
        // The cell has been given another item meanwhile.
        if (token.IsCancellationRequested())
            co_return;
        _itemName->SetText(item->Name());
        GetNode().Set("isNew", item->IsNew());
        ShowExpiry(*item);
        if (!info->IconLoader.RelativePath.empty())
            _image->SetSpriteAsync(info->IconLoader).Forget();
        else
            _image->ResetSprite();
    }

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
    CancellationSource _fill;
};
VEXO_COMPONENT(InventoryItemScrollItem)

void InventorySortDropdownController::OnAfterInitialize() {
    Subscribe<ItemsState>(&InventorySortDropdownController::OnStateUpdate);
}

void InventorySortDropdownController::OnItemCreated(int index, const Handle<DropdownOption>& row) {
    const auto option = static_cast<InventorySortOption>(index);
    row->SetText(ItemLocalization::GetSortOptionLabel(option));
    constexpr const char* Names[] = {"Latest", "Oldest", "AscendQuantity", "DescendQuantity", "Expiration"};
    row->GetNode().SetName(std::string("SortOption: ") + Names[index]);
    row->SetButtonAction([this, option] {
        Dispatch(InventorySortUpdatedAction{option});
        Close();
    });
}

void InventorySortDropdownController::OnStateUpdate() {
    const auto option = GetState<ItemsState>().InventoryFilterAndSortSetting->SortOption;
    for (std::size_t index = 0; index < _dropdown->CreatedItems.size(); ++index)
        _dropdown->CreatedItems[index]->SetSelected(static_cast<int>(index) == static_cast<int>(option));
    _dropdownButton->SetText(ItemLocalization::GetSortOptionLabel(option));
}

void InventoryFilterDropdownController::OnAfterInitialize() {
    Subscribe<ItemsState>(&InventoryFilterDropdownController::OnStateUpdate);
}

void InventoryFilterDropdownController::OnItemCreated(int index, const Handle<DropdownOption>& row) {
    const auto group = _allowedFiltersList.at(index);
    row->SetText(ItemLocalization::GetGroupLabel(group));
    row->GetNode().SetName("filter" + std::to_string(static_cast<int>(group)));
    row->SetButtonAction([this, group] {
        Dispatch(InventoryFilterUpdatedAction{group});
        Close();
    });
}

bool InventoryFilterDropdownController::UpdateFilters() {
    const auto& offered = GetState<ItemsState>().InventoryFilterAndSortSetting->AvailableFilters;
    if (offered == _lastAllowedFiltersSet)
        return false;
    _lastAllowedFiltersSet = offered;
    _allowedFiltersList = {ItemGroup::None, ItemGroup::New};
    for (const auto group : offered) {
        if (group != ItemGroup::None && group != ItemGroup::New)
            _allowedFiltersList.push_back(group);
    }
    return true;
}

void InventoryFilterDropdownController::OnStateUpdate() {
    if (UpdateFilters()) {
        _dropdown->CleanUp();
        _dropdown->CreateItems(NumberOfItems());
    }
    const auto selected = GetState<ItemsState>().InventoryFilterAndSortSetting->GroupFilter;
    for (std::size_t index = 0; index < _dropdown->CreatedItems.size(); ++index)
        _dropdown->CreatedItems[index]->SetSelected(_allowedFiltersList.at(index) == selected);
    _dropdownButton->SetText(ItemLocalization::GetGroupLabel(selected));
}

void InventoryTab::Initialize() {
    _filterDropdownController->Initialize();
    _filterDropdownController->Close();
    _sortDropdownController->Initialize();
    _sortDropdownController->Close();
}

void InventoryTab::ShowTab() {
    GetNode().SetActive(true);
    _isVisible = true;
    _scrollAnimated = false;
    // A grid filled while the tab was hidden measured no room: it is laid out again now that it has some.
    GetNode().Rect().RebuildLayout();
    if (_source)
        OnItemsUpdated(*_source);
}

void InventoryTab::HideTab() {
    if (_isVisible)
        Dispatch(InventoryItemsDisplayedAction{});
    _isVisible = false;
    GetNode().SetActive(false);
}

bool InventoryTab::TryCloseDropdown() {
    if (_filterDropdownController->IsOpen()) {
        _filterDropdownController->Close();
        return true;
    }
    if (_sortDropdownController->IsOpen()) {
        _sortDropdownController->Close();
        return true;
    }
    return false;
}

void InventoryTab::OnDestroy() {
    if (_isVisible)
        Dispatch(InventoryItemsDisplayedAction{});
    Dispatch(InventoryClosedAction{});
}

void InventoryTab::OnItemsUpdated(const std::vector<Ref<ItemExpanded>>& source) {
    _source = source;
    const auto& setting = *GetState<ItemsState>().InventoryFilterAndSortSetting.Get();
    ItemsHandler::FilterItemsExpanded(source, _itemsData, setting.GroupFilter);
    ItemsHandler::SortItemsExpanded(_itemsData, setting.SortOption);

    _gridScroll->Show<InventoryItemScrollItem>(
        static_cast<int>(_itemsData.size()), [this](InventoryItemScrollItem& cell, int index) {
            cell.SetData(index, _itemsData.at(index), [this](int at) { OnItemClicked(at); }).Forget();
        });
    if (!_scrollAnimated && !_itemsData.empty()) {
        _gridScroll->HideItemsAndShowSequentially(TimeSpan::FromSeconds(*_scrollItemsAnimationDelay));
        _scrollAnimated = true;
    }
}

Ref<ItemExpanded> InventoryTab::GetItemAtIndex(int index) const {
    return index < 0 || index >= static_cast<int>(_itemsData.size()) ? nullptr : _itemsData[index];
}

void InventoryTab::OnItemClicked(int index) const {
    if (const auto item = GetItemAtIndex(index))
        Dispatch(InventoryItemSelectedAction{item});
}

VEXO_COMPONENT(InventoryTab)
VEXO_COMPONENT(InventorySortDropdownController)
VEXO_COMPONENT(InventoryFilterDropdownController)

} // namespace VEXO::Game::UI
