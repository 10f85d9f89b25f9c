#pragma once

#include "Core/Store/BaseFlow.h"
#include "Game/Store/Items/ItemsActions.h"
#include "Server/AccountRecords.h"

namespace VEXO::Game {

/// Joins the inventory with its static rows and drops what expires while it is on screen, pages the inbox and
/// receives from it, and counts it for the menu.
class ItemsFlow : public Core::Store::BaseFlow {
public:
    void Reset() override;

protected:
    void OnActivated() override;

private:
    ServerItemsUpdatedAction OnServerItemsReceived(const ServerItemsReceivedAction& action) const;
    Task<ExpandedItemsUpdatedAction> OnServerItemsUpdated(ServerItemsUpdatedAction action);
    InventoryAvailableFiltersUpdatedAction OnExpandedItemsUpdated(const ExpandedItemsUpdatedAction& action) const;
    std::optional<ServerItemsUpdatedAction> OnItemsExpirationTimerElapsed() const;
    std::optional<ServerItemsUpdatedAction> OnItemsScreenInventoryTabOpened();
    Task<InboxItemsUpdatedAction> OnItemsScreenInboxTabOpened();
    std::optional<InventoryFilterAndSortResetAction> OnInventoryClosed();
    void OnInventoryItemsDisplayed() const;
    void OnCraftLevelProtectionExpired() const;

    Task<InboxItemsUpdatedAction> OnInboxFilterOrSortChanged();
    Task<std::optional<InboxItemsUpdatedAction>> OnInboxScrollReachedLastItem(InboxScrollReachedLastItemAction action);
    Task<ExpandedInboxItemsUpdatedAction> OnInboxItemsUpdated(InboxItemsUpdatedAction action);
    Task<InboxItemsCountUpdatedAction> OnInboxItemsCountRequested();
    Task<InboxItemsCountUpdatedAction> OnBottomMenuItemTabClicked();
    Task<InboxItemsUpdatedAction> OnInboxOpenRequested(InboxOpenRequestedAction action);
    Task<> OnInboxOpenAllRequested();
    Task<InboxItemsUpdatedAction> OnInboxItemsOpened(InboxItemsOpenedAction action);

    void StartItemsExpirationTimer();
    void StopItemsExpirationTimer();
    void ToggleItemsExpirationTimer();
    std::optional<ServerItemsUpdatedAction> RemoveExpiredItems() const;
    Task<Ref<Server::InboxItems>> LoadInboxItemsBatch(std::optional<std::string> fromId);
    Task<InboxItemsUpdatedAction> LoadFirstInboxItemsBatch();
    Task<InboxItemsUpdatedAction> ReloadInboxOfUnknownOutcome();
    /// Asks the inbox's count anew when the first page, just loaded, is not the whole inbox.
    Task<> RecountUnlessWhole(bool hasMore);
    /// After a receipt whose answer never came: whether the inbox shows it done, now or, failing that, once more after
    /// the account's reloads have given the server time to carry out what it got late.
    Task<bool> FindOutWhetherReceived(std::function<bool()> isReceived);
    /// Lists the inbox's first page anew and counts it; `isListed` is set once a page has come.
    Task<> RereadFirstInboxPage(std::shared_ptr<bool> isListed);
    Task<std::optional<InboxItemsUpdatedAction>> PatchInboxItemsWithNextBatch(std::string fromId);
    Task<> CheckCurrencyOpened(std::vector<Ref<InboxItemExpanded>> entries, bool isEveryEntryListed);
    Task<> CheckVipOpened(std::vector<Ref<InboxItemExpanded>> entries);

    std::optional<CancellationSource> _expirationTimer;
    /// Raised by each first page, so that a later page asked for before it is dropped.
    int _inboxGeneration = 0;
    /// The balances as claiming all was asked for: what it paid for entries not listed shows in them.
    Server::RawAccount_Currency _balancesBeforeReceipt;
};

} // namespace VEXO::Game
