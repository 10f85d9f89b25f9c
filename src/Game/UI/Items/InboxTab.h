#pragma once

#include "Game/Handlers/Items/ItemsHandler.h"
#include "Game/UI/CommonComponents/Dropdowns.h"
#include "Game/UI/Lists/AdaptiveScroll.h"

namespace VEXO::Game::UI {

class InboxItemScrollItem;

/// Newest or oldest first.
class InboxSortDropdownController final : public DropdownController<> {
    int NumberOfItems() const override { return 2; }
    void Start() override;
    void OnAfterInitialize() override;
    void OnOpen() override { OnStateUpdate(); }
    void OnItemCreated(int index, const Handle<DropdownOption>& row) override;
    void OnStateUpdate();
};

/// Any of the acquisition paths, ticked in the list and applied by its last row.
class InboxFilterDropdownController final : public DropdownController<> {
    /// The five paths that can be chosen, and the row that applies them.
    static constexpr int Categories = 5;

    int NumberOfItems() const override { return Categories + 1; }
    void Start() override;
    void OnAfterInitialize() override;
    void OnOpen() override { OnStateUpdate(); }
    void OnClose() override { OnStateUpdate(); }
    void OnItemCreated(int index, const Handle<DropdownOption>& row) override;
    void OnStateUpdate();
    void ShowTicks();

    std::vector<AcquisitionPathFilter> _filterValue;
};

/// The entries that wait in the inbox, loaded page by page as the list reaches its end, each received through its
/// popup or all at once.
class InboxTab final : public Core::UI::ComponentEx {
public:
    /// The first showing also sets up its dropdowns: a tab that stays hidden makes none of their rows.
    void ShowTab();
    void HideTab();
    /// Null shows an empty list. A hidden tab keeps the entries and shows them as it is shown.
    void OnItemsUpdated(Ref<InboxItemsExpanded> items);
    bool TryCloseDropdown();

private:
    void OnDestroy() override;
    void OnScrollReachedLastItem() const;
    Task<> OnItemClicked(int index, Ref<ItemInfo> info, Ref<ProductInfo> productInfo);
    Task<> OnClaimAllButtonClicked();
    bool IsCollectAllOk() const;
    void Initialize();
    /// `isNewPage`: the entries came from the server since the tab was shown, and their rows may be revealed.
    void ShowItems(bool isNewPage);

    Bound<AdaptiveScroll> _scroll{this, "list"};
    Bound<Button> _claimAllButton{this, "claimAllButton"};
    Bound<InboxFilterDropdownController> _filterDropdownController{this, "filterDropdown"};
    Bound<InboxSortDropdownController> _sortDropdownController{this, "sortDropdown"};
    Bound<float> _scrollItemsAnimationDelay{this, "revealDelay", 0.03f};
    bool _scrollInitialized = false;
    bool _scrollAnimated = false;
    bool _isShown = false;
    bool _isInitialized = false;
    /// Whether entries, or their absence, have been given since the tab was made.
    bool _hasItems = false;
    Ref<InboxItemsExpanded> _items;
};

} // namespace VEXO::Game::UI
