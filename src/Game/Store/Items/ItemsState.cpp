/*
 * Holds the inventory, the inbox and the progress of an item's opening, and changes them only in
 * answer to actions. An opening runs from the request, which marks it in progress, through a
 * success handler, which stores the result and names the screen to show, to a confirmation or the
 * end of the sequence, which clears them. The success handlers share ShowResult, and most are
 * templates serving both a single opening and a multi-open run. The inbox count is kept apart from
 * the inbox list, because the list may be filtered or only partly loaded, and it decides which tab
 * the items screen starts on.
 */
#include "Game/Store/Items/ItemsState.h"

#include "Game/Navigation/ScreenNames.h"
#include "Game/Store/Crests/CrestsActions.h"
#include "Game/Store/Menu/MenuActions.h"
#include "Game/Store/Shop/ShopActions.h"
#include "Game/Store/Trade/TradeActions.h"
#include "Game/Store/WebMall/WebMallActions.h"

#include <algorithm>

namespace VEXO::Game {

namespace {

using Self = ItemsState::Store;

/// The inbox, unless nothing waits there.
void ChooseTab(ItemsState& state) {
    // A count not yet known reads as 0 and so leads to the inventory.
    const bool isInboxEmpty = state.InboxItemsCount->value_or(0) == 0;
    state.ItemsScreenTab = isInboxEmpty ? ItemsScreenTab::Inventory : ItemsScreenTab::Inbox;
}

void OnExpandedItemsUpdated(const ExpandedItemsUpdatedAction& action, ItemsState& state) {
    state.ExpandedItems = action.ExpandedItems;
    ItemsExpandedList coupons;
    // Rebuilt whole from each new list, so no coupon outlasts the item it stands for.
    std::ranges::copy_if(action.ExpandedItems, std::back_inserter(coupons),
                         [](const auto& item) { return item->ItemType == ItemType::ItemTypeTradecoupon; });
    state.Coupons = std::move(coupons);

    // An item kept from the list before may have changed in place (its count after an opening): the screens of the
    // selected item are told each time.
    if (const Ref<ItemExpanded> selected = state.SelectedInventoryItem) {
        // Matched by Id, not by ItemCode, since several items may share a code. The selection
        // moves to the new list's entry, or is cleared when the item is gone.
        const auto same = std::ranges::find(action.ExpandedItems, selected->Id(), &ItemExpanded::Id);
        if (same == action.ExpandedItems.end())
            state.SelectedInventoryItem = nullptr;
        else
            state.SelectedInventoryItem.GetForChange() = *same;
    }
}

/// Only a whole, unfiltered inbox counts as many entries as it lists.
void OnInboxItemsUpdated(const InboxItemsUpdatedAction& action, ItemsState& state) {
    state.InboxItems = action.InboxItems;
    state.InboxHasStillItemsToLoad = action.InboxHasStillItemsToLoad;
    // With 10 entries waiting and a filter that lists 3, the count stays 10; likewise when a first
    // page has more to follow. Once the list is unfiltered and complete, its size corrects the
    // count.
    if (!state.InboxFilterAndSortSettings->Filter && !action.InboxHasStillItemsToLoad)
        state.InboxItemsCount = static_cast<int>(action.InboxItems.size());
}

/// What the server confirms as received no longer waits, even while the inbox is not listed whole.
void OnInboxItemsOpened(const InboxItemsOpenedAction& action, ItemsState& state) {
    const auto waiting = state.InboxItemsCount.Get();
    // An unknown count stays unknown: subtracting from it would make up a number.
    if (!action.OpenedInboxItems || !waiting)
        return;
    const auto received = static_cast<int>(action.OpenedInboxItems->OpenedInboxItemsList.size());
    // Held at 0 because the count may lag behind the server: 2 waiting and 3 received gives 0, not
    // -1.
    state.InboxItemsCount = std::max(0, *waiting - received);
}

// Builds a new setting instead of changing the old one. The parameters are values, so callers may
// pass parts of the current setting, which is released when the new one takes its place.
void SetInventorySetting(ItemsState& state, ItemGroupSet filters, ItemGroup group, InventorySortOption sort) {
    state.InventoryFilterAndSortSetting = MakeRef<InventoryFilterAndSortSetting>(std::move(filters), group, sort);
}

void OnInventoryAvailableFiltersUpdated(const InventoryAvailableFiltersUpdatedAction& action, ItemsState& state) {
    const auto& current = *state.InventoryFilterAndSortSetting.Get();
    // The chosen group falls back to None once the inventory no longer offers it, for example
    // after its last item is used; otherwise the screen would filter by a group with nothing in
    // it. The sort order is kept.
    const auto group = action.AvailableFilters.contains(current.GroupFilter) ? current.GroupFilter : ItemGroup::None;
    SetInventorySetting(state, action.AvailableFilters, group, current.SortOption);
}

void OnInventoryFilterUpdated(const InventoryFilterUpdatedAction& action, ItemsState& state) {
    const auto& current = *state.InventoryFilterAndSortSetting.Get();
    // A group that is not on offer is ignored. That holds for None too, which only the reset below
    // sets without asking.
    if (current.AvailableFilters.contains(action.GroupFilter))
        SetInventorySetting(state, current.AvailableFilters, action.GroupFilter, current.SortOption);
}

void OnInventorySortUpdated(const InventorySortUpdatedAction& action, ItemsState& state) {
    const auto& current = *state.InventoryFilterAndSortSetting.Get();
    SetInventorySetting(state, current.AvailableFilters, current.GroupFilter, action.SortOption);
}

// The available groups survive the reset, since they follow from the items and not from the user's
// choice.
void OnInventoryFilterAndSortReset(ItemsState& state) {
    SetInventorySetting(state, state.InventoryFilterAndSortSetting->AvailableFilters, ItemGroup::None,
                        InventorySortOption::Latest);
}

void OnItemOpenRequested(const ItemOpenRequestedAction& action, ItemsState& state) {
    state.ItemOpeningStatus = ItemOpeningStatus::InProgress;
    state.ItemRequestedToBeOpened = action.ItemExpanded;
    state.NumberOfItemsOpened = action.Count;
}

// Unlike the end of a sequence, a failure keeps the selected item and names the items screen as
// the next one.
void OnOpenItemFailed(ItemsState& state) {
    state.ItemOpeningStatus = ItemOpeningStatus::NotOpening;
    state.ItemRequestedToBeOpened = nullptr;
    state.ScreenToNavigateToAfterItemOpening = ScreenNames::ItemScreen;
}

void OnItemOpenSequenceFinished(ItemsState& state) {
    state.ItemOpeningStatus = ItemOpeningStatus::NotOpening;
    state.SelectedInventoryItem = nullptr;
    state.OpenedItemResult = nullptr;
    state.ScreenToNavigateToAfterItemOpening = std::string();
}

/// Also when the user leaves for the trade or the crests and jerseys.
void ClearResult(ItemsState& state) {
    state.OpenedItemResult = nullptr;
    state.ScreenToNavigateToAfterItemOpening = std::string();
}

/// A single opening has ended when its result is in; a multi-open run ends by its own store.
void ShowResult(ItemsState& state, OpenedItemResult result, std::string screen, bool endsOpening) {
    if (endsOpening)
        state.ItemOpeningStatus = ItemOpeningStatus::NotOpening;
    state.OpenedItemResult = MakeRef<OpenedItemResult>(std::move(result));
    state.ScreenToNavigateToAfterItemOpening = std::move(screen);
}

// The member pointer picks the one list to fill; the result's other fields keep their defaults.
// Its element type must be that of `elements`, or the call does not compile.
template <class Element>
OpenedItemResult ResultOf(OpenedItemResult::List<Element> OpenedItemResult::* list,
                          const std::vector<Ref<Element>>& elements, bool isFromMultiOpen) {
    OpenedItemResult result{.IsFromMultiOpen = isFromMultiOpen};
    result.*list = OpenedItemResult::Collect(elements, isFromMultiOpen);
    return result;
}

void OnPlayerPackOpenSuccessful(const PlayerPackOpenSuccessfulAction& action, ItemsState& state) {
    auto result = ResultOf(&OpenedItemResult::OpenedPackPlayers, action.Players, false);
    result.TimedData = action.TimedData;
    // Team packages come through this same action, so the item's type chooses between the two
    // screens.
    ShowResult(state, std::move(result),
               action.Type == ItemType::ItemTypeTeampackage ? ScreenNames::TeamPackageResultScreen
                                                            : ScreenNames::PlayerPackResultScreen,
               true);
}

template <class Action>
void OnTeamPackOpenSuccessful(const Action& action, ItemsState& state) {
    constexpr bool multi = std::is_same_v<Action, MultiOpenPlayerTeamPackOpenSuccessfulAction>;
    auto result = ResultOf(&OpenedItemResult::OpenedTeamPackPlayers, action.Players, multi);
    // Decided at compile time, so the single action need not have TimedData at all. An empty value
    // is left out of the result.
    if constexpr (multi)
        if (!action.TimedData.empty())
            result.TimedData = action.TimedData;
    ShowResult(state, std::move(result), ScreenNames::PlayerPackResultScreen, false);
}

// One body serves both actions; `multi` marks the result as coming from a run and keeps a single
// step of it from ending the opening.
template <class Action>
void OnCoachesPackOpenSuccessful(const Action& action, ItemsState& state) {
    constexpr bool multi = std::is_same_v<Action, MultiOpenCoachesPackOpenSuccessfulAction>;
    ShowResult(state, ResultOf(&OpenedItemResult::OpenedPackTrainers, action.Coaches, multi),
               ScreenNames::CoachPackResultScreen, !multi);
}

template <class Action>
void OnCurrencyPackOpenSuccessful(const Action& action, ItemsState& state) {
    constexpr bool multi = std::is_same_v<Action, MultiOpenCurrencyPackOpenSuccessfulAction>;
    const bool isRandom = action.ItemSortingType == ItemSortingType::Random;
    // A single random pack shows the tally unless its count is exactly 1: a count of 5 gets the
    // random screen, 1 the plain one. A run of random packs shows it whatever the count, and packs
    // that are not random never do. The result is dereferenced only for a single random pack,
    // which therefore must have one.
    const bool showsTally = multi ? isRandom : isRandom && action.Result->Count != 1;
    ShowResult(state, OpenedItemResult{.IsFromMultiOpen = multi, .CurrencyPackResult = action.Result},
               showsTally ? ScreenNames::RandomCurrencyPackResultScreen : ScreenNames::CurrencyPackResultScreen,
               !multi);
}

template <class Action>
void OnPackageOpenSuccessful(const Action& action, ItemsState& state) {
    constexpr bool multi = std::is_same_v<Action, MultiOpenPackageOpenSuccessfulAction>;
    ShowResult(state, ResultOf(&OpenedItemResult::PackageRewards, action.PackageRewards, multi),
               ScreenNames::PackageResultScreen, !multi);
}

template <class Action>
void OnLockerRoomItemOpenSuccessful(const Action& action, ItemsState& state) {
    constexpr bool multi = std::is_same_v<Action, MultiOpenLockerRoomItemOpenSuccessfulAction>;
    ShowResult(state, ResultOf(&OpenedItemResult::LockerRoomRewards, action.ItemUseResultLockerRooms, multi),
               ScreenNames::LockerRoomItemResultScreen, !multi);
}

} // namespace

// Handlers that need the action's contents take it as a parameter; those registered with named
// action types take only the state, which lets several actions share one handler.
void Self::OnActivated() {
    Register([](const ServerItemsUpdatedAction& action, ItemsState& state) { state.ServerItems = action.ServerItems; });
    Register(&OnExpandedItemsUpdated);
    Register(&OnInboxItemsUpdated);
    Register(&OnInboxItemsOpened);
    Register([](const ExpandedInboxItemsUpdatedAction& action, ItemsState& state) {
        state.ExpandedInboxItems = action.InboxItemsExpanded;
    });
    Register([](const InboxItemsCountUpdatedAction& action, ItemsState& state) {
        // The count must be set before ChooseTab reads it. Listing or receiving entries also
        // changes the count, but leaves the tab alone.
        state.InboxItemsCount = action.Count;
        ChooseTab(state);
    });
    // A filter change carries the sort direction over, and a sort change below carries the filter
    // over, so neither undoes the other.
    Register([](const InboxFilterChanged& action, ItemsState& state) {
        state.InboxFilterAndSortSettings =
            MakeRef<Game::InboxFilterAndSortSettings>(state.InboxFilterAndSortSettings->IsDescending, action.NewFilter);
    });
    Register([](const InboxSortChanged& action, ItemsState& state) {
        state.InboxFilterAndSortSettings = MakeRef<Game::InboxFilterAndSortSettings>(
            action.ShouldSortByLatest, state.InboxFilterAndSortSettings->Filter);
    });
    Register<InboxFilterAndSortResetAction>(
        [](ItemsState& state) { state.InboxFilterAndSortSettings = MakeRef<Game::InboxFilterAndSortSettings>(); });
    Register(&OnInventoryAvailableFiltersUpdated);
    Register(&OnInventoryFilterUpdated);
    Register(&OnInventorySortUpdated);
    Register<InventoryFilterAndSortResetAction>(&OnInventoryFilterAndSortReset);
    Register([](const InventoryItemSelectedAction& action, ItemsState& state) {
        state.SelectedInventoryItem = action.ItemExpanded;
    });
    // Drops only the result; the screen to go to next stays, which ClearResult would also empty.
    Register<InventoryItemReselectedAction>([](ItemsState& state) { state.OpenedItemResult = nullptr; });
    // These lead to the inbox whatever the count says, unlike the actions that go through
    // ChooseTab.
    Register<ItemsScreenInboxTabOpenedAction, ShopPurchaseConfirmationPopupNavigatedToItemsScreenAction,
             WebMallGachaRewardReceiveResultPopupConfirmedAction>(
        [](ItemsState& state) { state.ItemsScreenTab = ItemsScreenTab::Inbox; });
    Register<ItemsScreenInventoryTabOpenedAction>(
        [](ItemsState& state) { state.ItemsScreenTab = ItemsScreenTab::Inventory; });
    Register(&OnItemOpenRequested);
    Register<OpenItemFailedAction>(&OnOpenItemFailed);
    Register<ItemOpenSequenceFinishedAction>(&OnItemOpenSequenceFinished);
    Register<OpenedItemResultConfirmedAction>(&ClearResult);
    Register(&OnPlayerPackOpenSuccessful);
    Register(&OnTeamPackOpenSuccessful<PlayerTeamPackOpenSuccessfulAction>);
    Register(&OnTeamPackOpenSuccessful<MultiOpenPlayerTeamPackOpenSuccessfulAction>);
    Register(&OnCoachesPackOpenSuccessful<CoachesPackOpenSuccessfulAction>);
    Register(&OnCoachesPackOpenSuccessful<MultiOpenCoachesPackOpenSuccessfulAction>);
    Register(&OnCurrencyPackOpenSuccessful<CurrencyPackOpenSuccessfulAction>);
    Register(&OnCurrencyPackOpenSuccessful<MultiOpenCurrencyPackOpenSuccessfulAction>);
    Register(&OnPackageOpenSuccessful<PackageOpenSuccessfulAction>);
    Register(&OnPackageOpenSuccessful<MultiOpenPackageOpenSuccessfulAction>);
    Register(&OnLockerRoomItemOpenSuccessful<LockerRoomItemOpenSuccessfulAction>);
    Register(&OnLockerRoomItemOpenSuccessful<MultiOpenLockerRoomItemOpenSuccessfulAction>);
    Register<TradeOpenRequestedAction, CrestsJerseysScreenOpenRequestAction>(&ClearResult);
    // On these ways into the items screen the tab is chosen afresh from the last known count.
    Register<MainScreenNavigatedToItemsScreenAction, CrestsJerseysScreenClosedAction,
             TradeScoutScreenNavigatedToItemsScreenAction>(&ChooseTab);
}

Observable<ItemsExpandedList> Self::SelectExpandedItems(CancellationToken token) const {
    return SelectReactive([](const ItemsState& state) { return state.ExpandedItems.Get(); }, std::move(token));
}

// Looks for the ItemCode, despite the name. When several items share the code the first in the
// list is given, and when none has it, a null Ref.
Observable<Ref<ItemExpanded>> Self::SelectItemById(std::int64_t itemCode, CancellationToken token) const {
    return SelectReactive(
        [itemCode](const ItemsState& state) {
            // Bound once, so that the search and the comparison with `end` are made on the same
            // list.
            const ItemsExpandedList& items = state.ExpandedItems;
            const auto item = std::ranges::find(items, itemCode, &ItemExpanded::ItemCode);
            return item == items.end() ? Ref<ItemExpanded>() : *item;
        },
        std::move(token));
}

// Builds a new list each time the selector runs, in the order of the inventory, and an empty one
// when no item has the type. The type is captured by value because the selector outlives this
// call.
Observable<ItemsExpandedList> Self::SelectItemsByType(ItemType itemType, CancellationToken token) const {
    return SelectReactive(
        [itemType](const ItemsState& state) {
            ItemsExpandedList items;
            std::ranges::copy_if(state.ExpandedItems.Get(), std::back_inserter(items),
                                 [&](const auto& item) { return item->ItemType == itemType; });
            return items;
        },
        std::move(token));
}

} // namespace VEXO::Game
