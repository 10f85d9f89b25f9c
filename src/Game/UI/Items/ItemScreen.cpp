/*
 * Feeds an inbox panel and an inventory panel from the items, multi-open and shop stores. Opening
 * clears DataInitialized and dispatches an action; the next inbox count update then runs
 * InitializeWithData, which fills both panels and shows the current tab. Until that has happened,
 * list and tab updates return early. The tab buttons only dispatch, and the panels change when the
 * store's tab group calls SwitchTab.
 */
#include "Core/UI/Slice.h"
#include "Game/Store/Items/ItemsState.h"
#include "Game/Store/Items/MultiOpen/MultiOpenState.h"
#include "Game/Store/Menu/MenuActions.h"
#include "Game/Store/Shop/ShopState.h"
#include "Game/UI/CommonComponents/TabNavigation.h"
#include "Game/UI/Items/InboxTab.h"
#include "Game/UI/Items/InventoryTab.h"
#include "Game/UI/MainMenu/HubView.h"

namespace VEXO::Game::UI {

/// The inbox and the inventory under one tab bar. The items store decides which tab shows; the screen hands each
/// panel its list once both have been loaded, and not while an item is being opened.
class ItemScreen final : public Core::UI::Slice {
    void Start() override {
        _inboxTabButton->AddOnClickAction([this] { OnInboxTabButtonClicked(); });
        _inventoryTabButton->AddOnClickAction([this] { OnInventoryTabButtonClicked(); });

        Subscribe<ItemsState>(&ItemScreen::OnInboxItemsCountUpdated, ItemsState::InboxItemsCountGroup);
        Subscribe<ItemsState>(&ItemScreen::OnInboxUpdated, ItemsState::ItemsScreenInboxGroup);
        Subscribe<ShopState>(&ItemScreen::OnProductsInfoUpdate, ShopState::ShopProductInfosDataGroup);
        // Four groups share one handler because the list shown depends on all of them: multi-open
        // decides between two source lists, and either list can change by itself.
        Subscribe(&ItemScreen::OnInventoryUpdated,
                  {StoreSubscription::To<ItemsState>(ItemsState::ItemsScreenInventoryGroup),
                   StoreSubscription::To<ItemsState>(ItemsState::ItemsScreenTabGroup),
                   StoreSubscription::To<MultiOpenState>(MultiOpenState::MultiOpenEnabledGroup),
                   StoreSubscription::To<MultiOpenState>(MultiOpenState::MultiOpenItemsGroup)});
        Subscribe<ItemsState>(&ItemScreen::SwitchTab, ItemsState::ItemsScreenTabGroup);
    }

    void OnOpen() override {
        // Cleared before the dispatch; cleared after it, the flag would throw away an
        // initialization that the dispatch itself had set off.
        DataInitialized = false;
        Dispatch(ItemsScreenOpenedAction{});
        Slice::OnOpen();
    }

    void OnClose() override {
        // Set before the dispatch, so that list changes following the close action no longer reach
        // the panels.
        _isScreenClosing = true;
        Dispatch(ItemsScreenClosedAction{});
        Slice::OnClose();
    }

    void OnOpenAnimationFinished() override { Dispatch(InventoryOpenAnimationFinished{}); }

    // The inbox is asked first, and the inventory only if the inbox closed nothing. A true result
    // makes the Android back button stop here instead of going on to the slice.
    bool CloseOpenPart() override { return _inboxPanel->TryCloseDropdown() || _inventoryPanel->TryCloseDropdown(); }
    bool ProcessAndroidBackButton() override { return CloseOpenPart() || Slice::ProcessAndroidBackButton(); }

    static ItemsScreenTab CurrentTab() { return GetState<ItemsState>().ItemsScreenTab; }

    /// The tab's badge follows the count, also as entries are received while the screen is open.
    void OnInboxItemsCountUpdated() {
        InitializeWithData();
        ShowInboxBadge();
    }

    void InitializeWithData() {
        if (DataInitialized)
            return;
        // Has to be set before the calls below, since OnInventoryUpdated, OnInboxUpdated and
        // SwitchTab each return at once while it is false.
        DataInitialized = true;
        OnInventoryUpdated();
        OnInboxUpdated();
        // Reports the current tab as opened even though nobody tapped it. SwitchTab is then called
        // directly, as the tab may already have the stored value and no change of it need follow.
        SetActualTab();
        SwitchTab();
    }

    void OnInventoryUpdated() {
        const auto& items = GetState<ItemsState>();
        const auto& multiOpen = GetState<MultiOpenState>();
        if (!DataInitialized || _isScreenClosing || items.ItemOpeningStatus.Get() == ItemOpeningStatus::InProgress ||
            multiOpen.IsOpening())
            return;
        _inventoryPanel->OnItemsUpdated(multiOpen.IsMultiOpenEnabled ? multiOpen.MultiOpenItems.Get()
                                                                     : items.ExpandedItems.Get());
    }

    void OnInboxUpdated() {
        if (!DataInitialized || _isScreenClosing)
            return;
        // Null stands for an inbox that is still loading, which differs from a loaded inbox with
        // no entries.
        _inboxPanel->OnItemsUpdated(AreItemsLoadedAndExpanded() ? GetState<ItemsState>().ExpandedInboxItems.Get()
                                                                : nullptr);
    }

    /// An inbox whose last page is not expanded yet waits for it.
    static bool AreItemsLoadedAndExpanded() {
        const auto& items = GetState<ItemsState>();
        const Ref<InboxItemsExpanded>& expanded = items.ExpandedInboxItems;
        // Only the sizes are compared: 20 expanded entries beside 30 raw ones count as not loaded,
        // while 0 beside 0 count as loaded.
        return expanded && expanded->ItemsExpanded.size() == items.InboxItems.size();
    }

    // Passes on no product data; it hands both panels their present lists again.
    void OnProductsInfoUpdate() {
        OnInventoryUpdated();
        OnInboxUpdated();
    }

    void SetActualTab() {
        if (CurrentTab() == ItemsScreenTab::Inventory) {
            _tabNavigation->SetSelectedButton(_inventoryTabButton);
            Dispatch(ItemsScreenInventoryTabOpenedAction{});
        } else {
            _tabNavigation->SetSelectedButton(_inboxTabButton);
            Dispatch(ItemsScreenInboxTabOpenedAction{});
        }
    }

    void SwitchTab() {
        if (!DataInitialized)
            return;
        const bool showsInventory = CurrentTab() == ItemsScreenTab::Inventory;
        _tabNavigation->SetSelectedButton(showsInventory ? _inventoryTabButton : _inboxTabButton);
        if (showsInventory) {
            _inboxPanel->HideTab();
            _inventoryPanel->ShowTab();
        } else {
            _inboxPanel->ShowTab();
            _inventoryPanel->HideTab();
        }
        ShowInboxBadge();
    }

    void ShowInboxBadge() const {
        // A count that has not been received yet is shown as 0.
        const int waiting = GetState<ItemsState>().InboxItemsCount->value_or(0);
        GetNode().Set("inboxCount", waiting);
    }

    // Tapping the tab already shown dispatches nothing.
    void OnInboxTabButtonClicked() const {
        if (CurrentTab() != ItemsScreenTab::Inbox)
            Dispatch(ItemsScreenInboxTabOpenedAction{});
    }

    void OnInventoryTabButtonClicked() const {
        if (CurrentTab() != ItemsScreenTab::Inventory)
            Dispatch(ItemsScreenInventoryTabOpenedAction{});
    }

    Bound<TabNavigation> _tabNavigation{this, "tabs"};
    Bound<TabButton> _inboxTabButton{this, "inboxTabButton"};
    Bound<TabButton> _inventoryTabButton{this, "inventoryTabButton"};
    Bound<InboxTab> _inboxPanel{this, "inboxPanel"};
    Bound<InventoryTab> _inventoryPanel{this, "inventoryPanel"};
    bool _isScreenClosing = false;
};

VEXO_HUB_SCREEN(ItemScreen)

} // namespace VEXO::Game::UI
