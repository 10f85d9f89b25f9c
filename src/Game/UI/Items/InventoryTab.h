#pragma once

#include "Game/Handlers/Items/ItemsHandler.h"
#include "Game/Handlers/Items/MultiOpenSelection.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/UI/CommonComponents/Dropdowns.h"
#include "Game/UI/Lists/AdaptiveScroll.h"

namespace VEXO::Game::UI {

/// The five orders of the inventory.
class InventorySortDropdownController final : public DropdownController<> {
    int NumberOfItems() const override { return 5; }
    void Start() override;
    void OnAfterInitialize() override;
    void OnItemCreated(int index, const Handle<DropdownOption>& row) override;
    void OnStateUpdate();
};

/// All, new, and each group that the user holds.
class InventoryFilterDropdownController final : public DropdownController<> {
public:
    /// The number of items that the chosen group holds, shown beside its name.
    void ShowCount(std::size_t count) const { _dropdownButton->SetCount(std::to_string(count)); }

private:
    int NumberOfItems() const override { return static_cast<int>(_allowedFiltersList.size()); }
    void Start() override;
    void OnAfterInitialize() override;
    void OnItemCreated(int index, const Handle<DropdownOption>& row) override;
    void OnStateUpdate();
    /// Whether the groups on offer have changed since they were last listed.
    bool UpdateFilters();

    ItemGroupSet _lastAllowedFiltersSet;
    std::vector<ItemGroup> _allowedFiltersList{ItemGroup::None, ItemGroup::New};
};

class InventoryItemScrollItem;

/// The items the user holds, filtered and ordered as chosen. A tap on one starts its opening; in multi-open mode taps
/// tick items of one group instead, up to the cap, and the bar opens them together.
class InventoryTab final : public Core::UI::ComponentEx {
public:
    /// The first showing also sets up its dropdowns: a tab that stays hidden makes none of their rows.
    void ShowTab();
    void HideTab();
    /// A hidden tab keeps the items and shows them as it is shown.
    void OnItemsUpdated(const std::vector<Ref<ItemExpanded>>& source);
    bool TryCloseDropdown();

private:
    void Initialize();
    void OnCreate() override;
    void OnDestroy() override;
    void OnItemClicked(int index);
    Ref<ItemExpanded> GetItemAtIndex(int index) const;
    Ref<ItemExpanded> GetItemById(const std::string& id) const;
    std::optional<std::int64_t> CountOf(const std::string& id) const;
    /// Multi-open is on and its first item has chosen the group.
    bool IsGrouped() const;
    bool AreAllItemsSelected() const;
    void RecalculateSelectedItemsData();
    void UpdateMultiOpenUI();
    void UpdateScrollItemMultiOpenStatus(InventoryItemScrollItem& cell) const;
    void OnMultiOpenToggleButtonPressed();
    void OnMultiOpenCancelButtonPressed() const;
    void OnMultiOpenOpenButtonPressed() const;
    void OnMultiOpenDeselectButtonPressed();
    void OnMultiOpenSelectAllButtonPressed();

    Bound<GridAdaptiveScroll> _gridScroll{this, "grid"};
    Bound<InventoryFilterDropdownController> _filterDropdownController{this, "filterDropdown"};
    Bound<InventorySortDropdownController> _sortDropdownController{this, "sortDropdown"};
    Bound<Button> _multiOpenToggleButton{this, "multiOpenToggleButton"};
    Bound<Node> _multiOpenCounter{this, "multiOpenCounter"};
    Bound<LocalizedText> _multiOpenCounterText{this, "multiOpenCounterText"};
    Bound<Button> _mainCancelButton{this, "mainCancelButton"};
    Bound<Button> _secondaryCancelButton{this, "secondaryCancelButton"};
    Bound<Button> _openButton{this, "openButton"};
    Bound<LocalizedText> _openButtonText{this, "openButtonText"};
    Bound<Button> _deselectAllButton{this, "deselectAllButton"};
    Bound<Button> _selectAllButton{this, "selectAllButton"};
    Bound<Node> _multiOpenTip{this, "multiOpenTip"};
    Bound<Node> _bottomButtonsTopLine{this, "bottomButtonsTopLine"};
    Bound<float> _scrollItemsAnimationDelay{this, "revealDelay", 0.03f};
    bool _isMultiOpenEnabled = false;
    ItemGroup _selectedItemGroup = ItemGroup::None;
    /// Kept while multi-open is cancelled, cleared when it is turned on again.
    MultiOpenSelection _selection;
    bool _isVisible = false;
    bool _isInitialized = false;
    bool _scrollAnimated = false;
    std::vector<Ref<ItemExpanded>> _itemsData;
    /// The list last handed over, before filtering.
    std::optional<std::vector<Ref<ItemExpanded>>> _source;
};

} // namespace VEXO::Game::UI
