#pragma once

#include "Game/Handlers/Items/ItemExpanded.h"
#include "Game/Handlers/Items/OpenedItemResult.h"

#include <set>

namespace VEXO::Game {

using ItemsExpandedList = std::vector<Ref<ItemExpanded>>;

// The inventory and the items screen.

/// As the server has them, the expired ones included.
struct ServerItemsReceivedAction {
    std::vector<Ref<Server::Item>> ServerItems;
};
struct ServerItemsUpdatedAction {
    std::vector<Ref<Server::Item>> ServerItems;
};
struct ExpandedItemsUpdatedAction {
    ItemsExpandedList ExpandedItems;
};
struct ItemsExpirationTimerElapsedAction {};
/// `None`, `New` and the filter group of every item held.
struct InventoryAvailableFiltersUpdatedAction {
    ItemGroupSet AvailableFilters;
};
struct InventoryFilterUpdatedAction {
    ItemGroup GroupFilter{};
};
struct InventorySortUpdatedAction {
    InventorySortOption SortOption{};
};
struct InventoryFilterAndSortResetAction {};
/// The user has seen the new items.
struct InventoryItemsDisplayedAction {};
struct InventoryClosedAction {};
/// A card's craft protection has run out: the items that it held back are the inventory's again.
struct CraftLevelProtectionExpiredAction {};
struct InventoryItemSelectedAction {
    Ref<Game::ItemExpanded> ItemExpanded;
};
/// A result was confirmed while the item is still selected: it is offered again.
struct InventoryItemReselectedAction {};
struct ItemsScreenOpenedAction {};
struct ItemsScreenClosedAction {};
struct ItemsScreenInventoryTabOpenedAction {};
struct ItemsScreenInboxTabOpenedAction {};

// The inbox.

struct InboxItemsCountRequestedAction {};
/// No count when the request failed.
struct InboxItemsCountUpdatedAction {
    std::optional<int> Count;
};
/// The pages loaded so far.
struct InboxItemsUpdatedAction {
    std::vector<Ref<Server::InboxItem>> InboxItems;
    bool InboxHasStillItemsToLoad = false;
};
struct ExpandedInboxItemsUpdatedAction {
    Ref<Game::InboxItemsExpanded> InboxItemsExpanded;
};
struct InboxScrollReachedLastItemAction {
    std::string LastItemId;
};
struct InboxFilterChanged {
    /// Absent shows every category.
    std::optional<std::vector<AcquisitionPathFilter>> NewFilter;
};
struct InboxSortChanged {
    /// Set for the order's second entry, which lists the oldest first (`InboxFilterAndSortSettings::IsDescending`).
    bool ShouldSortByLatest = false;
};
struct InboxFilterAndSortResetAction {};
/// The receive popup was confirmed. A purchase carries its product and order.
struct InboxOpenRequestedAction {
    Ref<InboxItemExpanded> Item;
    std::optional<std::int64_t> ProductId;
    std::optional<std::int64_t> OrderId;
};
struct InboxOpenAllRequestedAction {};
/// The server reports entries received; `AllInboxItems` is the inbox as the state held it then.
struct InboxItemsOpenedAction {
    Ref<Server::OpenedInboxItems> OpenedInboxItems;
    Ref<InboxItemsExpanded> AllInboxItems;
};

// Choosing an item to open.

struct PackageOrRandomBoxSelectedAction {
    Ref<ItemExpanded> Item;
};
struct PlayerPackSelectedAction {
    Ref<ItemExpanded> Item;
};
struct CoachPackSelectedAction {
    Ref<ItemExpanded> Item;
};
struct ItemSelectedSuccessAction {};
/// Keys; neither means the item cannot be used.
struct ItemSelectedFailAction {
    std::optional<std::string> Title;
    std::optional<std::string> Description;
};

// Opening.

struct ItemOpenRequestedAction {
    Ref<Game::ItemExpanded> ItemExpanded;
    int Count = 1;
    /// A draft pack's nominated players.
    std::optional<std::vector<std::int64_t>> SpIds;
    /// A draft pack's daily base price version.
    std::optional<std::string> CurrentBasePriceInfo;
};
struct OpenItemFailedAction {};
struct ItemOpeningAnimationEndedAction {};
/// A close button ended the opening: back to the items screen.
struct ItemOpenSequenceFinishedAction {};

// What an opening gave. Each multi-open record is a type of its own, so that only the handlers registered for it
// receive it.

struct PlayerPackOpenSuccessfulAction {
    std::vector<Ref<PlayerOpenedResult>> Players;
    OrderedMap<std::string, Ref<Server::OverlappedTimeLimitedInfoElement>> TimedData;
    ItemType Type{};

    /// The spids of the cards.
    std::vector<std::int64_t> GetData() const;
};
struct PlayerTeamPackOpenSuccessfulAction {
    std::vector<Ref<TeamPackPlayerOpenedResult>> Players;

    std::vector<std::int64_t> GetData() const;
};
struct MultiOpenPlayerTeamPackOpenSuccessfulAction : PlayerTeamPackOpenSuccessfulAction {
    /// The loans in the club that the batch lengthened, with their limits before it.
    OrderedMap<std::string, Ref<Server::OverlappedTimeLimitedInfoElement>> TimedData;
};
struct CoachesPackOpenSuccessfulAction {
    std::vector<Ref<TrainerOpenedResult>> Coaches;
};
struct MultiOpenCoachesPackOpenSuccessfulAction : CoachesPackOpenSuccessfulAction {};
struct CurrencyPackOpenSuccessfulAction {
    Ref<CurrencyPackOpenedResult> Result;
    Game::ItemSortingType ItemSortingType{};
};
struct MultiOpenCurrencyPackOpenSuccessfulAction : CurrencyPackOpenSuccessfulAction {};
struct PackageOpenSuccessfulAction {
    std::vector<Ref<PackageOpenedResult>> PackageRewards;
};
struct MultiOpenPackageOpenSuccessfulAction : PackageOpenSuccessfulAction {};
struct LockerRoomItemOpenSuccessfulAction {
    std::vector<Ref<LockerRoomOpenedResult>> ItemUseResultLockerRooms;
};
struct MultiOpenLockerRoomItemOpenSuccessfulAction : LockerRoomItemOpenSuccessfulAction {};
struct OpenedItemResultConfirmedAction {};

} // namespace VEXO::Game
