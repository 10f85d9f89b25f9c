#pragma once

#include "Game/Handlers/Items/ItemsHandler.h"
#include "Game/UI/CommonComponents/Dropdowns.h"
#include "Game/UI/Lists/AdaptiveScroll.h"

namespace VEXO::Game::UI {

/// The five orders of the inventory.
class InventorySortDropdownController final : public DropdownController<> {
    int NumberOfItems() const override { return 5; }
    void OnAfterInitialize() override;
    void OnItemCreated(int index, const Handle<DropdownOption>& row) override;
    void OnStateUpdate();
};

/// All, new, and each group that the user holds.
class InventoryFilterDropdownController final : public DropdownController<> {
    int NumberOfItems() const override { return static_cast<int>(_allowedFiltersList.size()); }
    void OnAfterInitialize() override;
    void OnItemCreated(int index, const Handle<DropdownOption>& row) override;
    void OnStateUpdate();
    /// Whether the groups on offer have changed since they were last listed.
    bool UpdateFilters();

    std::set<ItemGroup> _lastAllowedFiltersSet;
    std::vector<ItemGroup> _allowedFiltersList{ItemGroup::None, ItemGroup::New};
};

/// The items the user holds, filtered and ordered as chosen. A tap on one starts its opening.
class InventoryTab final : public Core::UI::ComponentEx {
public:
    void Initialize();
    void ShowTab();
    void HideTab();
    void OnItemsUpdated(const std::vector<Ref<ItemExpanded>>& source);
    bool TryCloseDropdown();

private:
    void OnDestroy() override;
    void OnItemClicked(int index) const;
    Ref<ItemExpanded> GetItemAtIndex(int index) const;

    Bound<GridAdaptiveScroll> _gridScroll{this, "grid"};
    Bound<InventoryFilterDropdownController> _filterDropdownController{this, "filterDropdown"};
    Bound<InventorySortDropdownController> _sortDropdownController{this, "sortDropdown"};
    Bound<float> _scrollItemsAnimationDelay{this, "revealDelay", 0.03f};
    bool _isVisible = false;
    bool _scrollAnimated = false;
    std::vector<Ref<ItemExpanded>> _itemsData;
    /// The list last handed over, before filtering.
    std::optional<std::vector<Ref<ItemExpanded>>> _source;
};

} // namespace VEXO::Game::UI
