#include "Game/Store/Items/ItemsFlow.h"

#include "Core/UI/LoadingOverlayService.h"
#include "Engine/Base/Strings.h"
#include "Engine/Tasks/Waits.h"
#include "Game/Handlers/Items/ItemsHandler.h"
#include "Game/Localization/Localization.h"
#include "Game/Navigation/GenericPopups.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Navigation/VipPopups.h"
#include "Game/Notifications/INotificationManager.h"
#include "Game/Rest/Items/ItemsApi.h"
#include "Game/Rest/StaticData/StaticDataApiWrapper.h"
#include "Game/Store/Account/AccountState.h"
#include "Game/Store/Items/ItemsState.h"
#include "Game/Store/Menu/MenuActions.h"
#include "Game/Store/Shop/ShopActions.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/SyncTime/SyncTimeState.h"
#include "Game/Store/WebMall/WebMallActions.h"

#include <set>
#include <unordered_map>
#include <unordered_set>

namespace VEXO::Game {

using Core::ServiceLocator;

namespace {

/// The server's answer to a purchase received before its cooling-off period ended.
constexpr int CoolingOffErrorCode = 30001457;

ItemsApi& Api() {
    return ServiceLocator::Get<ItemsApi>();
}

/// Asks for the rows that the static table lacks, then expands whatever has one.
Task<> FetchMissingRows(StaticTable<Server::StaticITEM> rows, std::vector<std::string> codes, CancellationToken token) {
    std::erase_if(codes, [&](const std::string& code) { return rows->contains(code); });
    std::ranges::sort(codes);
    codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
    if (!codes.empty())
        co_await ServiceLocator::Get<StaticDataApiWrapper>().FetchStaticItems(rows, codes, false, token);
}

} // namespace

void ItemsFlow::OnActivated() {
    Register(&ItemsFlow::OnServerItemsReceived);
    Register(&ItemsFlow::OnServerItemsUpdated);
    Register<ItemsExpirationTimerElapsedAction>(&ItemsFlow::OnItemsExpirationTimerElapsed);
    Register(&ItemsFlow::OnExpandedItemsUpdated);
    Register<InboxFilterChanged, InboxSortChanged>(&ItemsFlow::OnInboxFilterOrSortChanged);
    Register(&ItemsFlow::OnInboxScrollReachedLastItem);
    Register<ItemsScreenInboxTabOpenedAction>(&ItemsFlow::OnItemsScreenInboxTabOpened);
    Register<ItemsScreenInventoryTabOpenedAction>(&ItemsFlow::OnItemsScreenInventoryTabOpened);
    // A purchase or a prize sent to the inbox is counted as its popup leads there.
    Register<InboxItemsCountRequestedAction, ShopPurchaseConfirmationPopupNavigatedToItemsScreenAction,
             WebMallGachaRewardReceiveResultPopupConfirmedAction>(&ItemsFlow::OnInboxItemsCountRequested);
    Register(&ItemsFlow::OnInboxItemsUpdated);
    Register(&ItemsFlow::OnInboxOpenRequested);
    Register<InboxOpenAllRequestedAction>(&ItemsFlow::OnInboxOpenAllRequested);
    Register(&ItemsFlow::OnInboxItemsOpened);
    Register<InventoryClosedAction>(&ItemsFlow::OnInventoryClosed);
    Register<InventoryItemsDisplayedAction>(&ItemsFlow::OnInventoryItemsDisplayed);
    Register<CraftLevelProtectionExpiredAction>(&ItemsFlow::OnCraftLevelProtectionExpired);
    Register<BottomMenuItemTabClickedAction>(&ItemsFlow::OnBottomMenuItemTabClicked);

    ConnectToResource<ServerItemsReceivedAction>(Server::ResourceEnums::Items, &ItemsState::ServerItems);
    ConnectToResource(
        Server::ResourceEnums::OpenedInboxItems, [] { return Ref<Server::OpenedInboxItems>(); },
        [this](const Ref<Server::OpenedInboxItems>& opened) {
            return InboxItemsOpenedAction{opened, GetState<ItemsState>().ExpandedInboxItems};
        });
}

void ItemsFlow::Reset() {
    BaseFlow::Reset();
    StopItemsExpirationTimer();
}

// The inventory.

ServerItemsUpdatedAction ItemsFlow::OnServerItemsReceived(const ServerItemsReceivedAction& action) const {
    return {ItemsHandler::GetNonExpiredItems(action.ServerItems, GetStore<SyncTimeState::Store>().SynchronizedDate())};
}

Task<ExpandedItemsUpdatedAction> ItemsFlow::OnServerItemsUpdated(ServerItemsUpdatedAction action) {
    ToggleItemsExpirationTimer();
    // An answer patches a few items of a long inventory: only the items that are not expanded yet are looked at.
    std::unordered_set<const Server::Item*> expanded;
    for (const auto& item : GetState<ItemsState>().ExpandedItems.Get())
        expanded.insert(item->ServerItem.Get());
    // A long inventory holds the same few codes many times over: each is named once.
    std::unordered_set<std::int64_t> unexpandedCodes;
    for (const auto& item : action.ServerItems)
        if (!expanded.contains(item.Get()))
            unexpandedCodes.insert(item->Itemcode);
    std::vector<std::string> itemCodes;
    itemCodes.reserve(unexpandedCodes.size());
    for (const std::int64_t code : unexpandedCodes)
        itemCodes.push_back(std::to_string(code));
    co_await FetchMissingRows(GetState<StaticDataState>().Items, itemCodes, FlowCancellationToken());

    // The list may have changed meanwhile: the latest one wins. An item already expanded with the same row is kept:
    // it reads through to the server item, which the broker patches in place.
    std::unordered_map<const Server::Item*, Ref<ItemExpanded>> previous;
    for (const auto& item : GetState<ItemsState>().ExpandedItems.Get())
        previous.emplace(item->ServerItem.Get(), item);
    std::unordered_map<std::int64_t, Ref<Server::StaticITEM>> rowsByCode;
    const auto& rows = GetState<StaticDataState>().Items.Get();
    const auto rowOf = [&](std::int64_t code) -> const Ref<Server::StaticITEM>& {
        const auto found = rowsByCode.find(code);
        if (found != rowsByCode.end())
            return found->second;
        return rowsByCode.emplace(code, rows->ValueOr(std::to_string(code))).first->second;
    };
    ExpandedItemsUpdatedAction result;
    const auto& items = GetState<ItemsState>().ServerItems;
    result.ExpandedItems.reserve(items.size());
    for (const auto& item : items) {
        const auto& row = rowOf(item->Itemcode);
        if (!row)
            continue;
        const auto kept = previous.find(item.Get());
        if (kept != previous.end() && kept->second->StaticItem == row)
            result.ExpandedItems.push_back(kept->second);
        else
            result.ExpandedItems.push_back(MakeRef<ItemExpanded>(item, row));
    }
    co_return result;
}

InventoryAvailableFiltersUpdatedAction
ItemsFlow::OnExpandedItemsUpdated(const ExpandedItemsUpdatedAction& action) const {
    InventoryAvailableFiltersUpdatedAction filters{{ItemGroup::None, ItemGroup::New}};
    for (const auto& item : action.ExpandedItems)
        filters.AvailableFilters.insert(item->InventoryFilterId());
    return filters;
}

std::optional<ServerItemsUpdatedAction> ItemsFlow::OnItemsExpirationTimerElapsed() const {
    return RemoveExpiredItems();
}

std::optional<ServerItemsUpdatedAction> ItemsFlow::OnItemsScreenInventoryTabOpened() {
    ToggleItemsExpirationTimer();
    return RemoveExpiredItems();
}

Task<InboxItemsUpdatedAction> ItemsFlow::OnItemsScreenInboxTabOpened() {
    ToggleItemsExpirationTimer();
    return LoadFirstInboxItemsBatch();
}

std::optional<InventoryFilterAndSortResetAction> ItemsFlow::OnInventoryClosed() {
    StopItemsExpirationTimer();
    // While an item is being opened, its list keeps its filter and order for the way back.
    if (GetState<ItemsState>().SelectedInventoryItem.Get())
        return std::nullopt;
    return InventoryFilterAndSortResetAction{};
}

void ItemsFlow::OnInventoryItemsDisplayed() const {
    Api().SetInventoryItemsViewed().Forget();
}

void ItemsFlow::OnCraftLevelProtectionExpired() const {
    // The items arrive as a resource.
    Api().GetInventories().Forget();
}

void ItemsFlow::ToggleItemsExpirationTimer() {
    const auto& state = GetState<ItemsState>();
    if (!state.ServerItems.empty() && state.ItemsScreenTab.Get() == ItemsScreenTab::Inventory)
        StartItemsExpirationTimer();
    else
        StopItemsExpirationTimer();
}

void ItemsFlow::StartItemsExpirationTimer() {
    if (_expirationTimer)
        return;
    _expirationTimer.emplace();
    Interval(
        TimeSpan::FromSeconds(ItemConstants::ExpirationCheckIntervalSeconds),
        [] { return ItemsExpirationTimerElapsedAction{}; }, _expirationTimer->Token());
}

void ItemsFlow::StopItemsExpirationTimer() {
    if (!_expirationTimer)
        return;
    _expirationTimer->Cancel();
    _expirationTimer.reset();
}

std::optional<ServerItemsUpdatedAction> ItemsFlow::RemoveExpiredItems() const {
    const auto& items = GetState<ItemsState>().ServerItems;
    if (items.empty())
        return std::nullopt;
    auto remaining = ItemsHandler::GetNonExpiredItems(items, GetStore<SyncTimeState::Store>().SynchronizedDate());
    if (remaining.size() == items.size())
        return std::nullopt;
    return ServerItemsUpdatedAction{std::move(remaining)};
}

// The inbox.

namespace {

/// The premium cash and the exclusive currency that the entries hold.
std::pair<std::int64_t, std::int64_t> CurrenciesIn(const std::vector<Ref<InboxItemExpanded>>& entries) {
    std::int64_t cash = 0;
    std::int64_t exclusive = 0;
    for (const auto& entry : entries) {
        for (const auto& line : entry->Items) {
            // A code that is no 32-bit number is neither currency.
            const auto code = Strings::TryParseInt(line.ItemCode);
            if (code == static_cast<int>(CurrencyItemID::VellCash))
                cash += line.Count;
            else if (code == static_cast<int>(CurrencyItemID::ExclusiveCurrency))
                exclusive += line.Count;
        }
    }
    return {cash, exclusive};
}

} // namespace

Task<Ref<Server::InboxItems>> ItemsFlow::LoadInboxItemsBatch(std::optional<std::string> fromId) {
    const auto settings = GetState<ItemsState>().InboxFilterAndSortSettings;
    co_return co_await Core::UI::WithLoadingOverlay(
        Api().GetInboxItems(settings->GetServerUnderstandableFilterValues(),
                            settings->GetServerUnderstandableSortingValue() ? 1 : 0, fromId));
}

Task<InboxItemsUpdatedAction> ItemsFlow::LoadFirstInboxItemsBatch() {
    ++_inboxGeneration;
    const auto batch = co_await LoadInboxItemsBatch(std::nullopt);
    if (!batch)
        co_return InboxItemsUpdatedAction{};
    co_return InboxItemsUpdatedAction{batch->InboxItemsList, batch->Next};
}

Task<std::optional<InboxItemsUpdatedAction>> ItemsFlow::PatchInboxItemsWithNextBatch(std::string fromId) {
    const int generation = _inboxGeneration;
    auto items = GetState<ItemsState>().InboxItems;
    const auto batch = co_await LoadInboxItemsBatch(fromId);
    // A first page loaded meanwhile, under another filter perhaps: this page belongs to a list that is gone.
    if (generation != _inboxGeneration)
        co_return std::nullopt;
    // A page that failed leaves the list as it was, with the rest still to load: the next pull at its end asks again.
    if (!batch)
        co_return std::nullopt;
    items.insert(items.end(), batch->InboxItemsList.begin(), batch->InboxItemsList.end());
    co_return InboxItemsUpdatedAction{std::move(items), batch->Next};
}

Task<InboxItemsUpdatedAction> ItemsFlow::OnInboxFilterOrSortChanged() {
    return LoadFirstInboxItemsBatch();
}

Task<std::optional<InboxItemsUpdatedAction>>
ItemsFlow::OnInboxScrollReachedLastItem(InboxScrollReachedLastItemAction action) {
    return PatchInboxItemsWithNextBatch(std::move(action.LastItemId));
}

Task<ExpandedInboxItemsUpdatedAction> ItemsFlow::OnInboxItemsUpdated(InboxItemsUpdatedAction action) {
    std::vector<std::string> codes;
    for (const auto& entry : action.InboxItems) {
        for (const auto& [code, count] : entry->Items)
            codes.push_back(code);
    }
    co_await FetchMissingRows(GetState<StaticDataState>().Items, codes, FlowCancellationToken());
    co_return ExpandedInboxItemsUpdatedAction{
        MakeRef<InboxItemsExpanded>(action.InboxItems, *GetState<StaticDataState>().Items.Get())};
}

Task<InboxItemsCountUpdatedAction> ItemsFlow::OnInboxItemsCountRequested() {
    co_return InboxItemsCountUpdatedAction{co_await Api().GetInboxItemsCount()};
}

Task<InboxItemsCountUpdatedAction> ItemsFlow::OnBottomMenuItemTabClicked() {
    Navigate(ScreenNames::ItemScreen);
    return Core::UI::WithLoadingOverlay(OnInboxItemsCountRequested());
}

Task<InboxItemsUpdatedAction> ItemsFlow::OnInboxOpenRequested(InboxOpenRequestedAction action) {
    const auto& id = action.Item->Id();
    const auto result = co_await Core::UI::WithLoadingOverlay(
        action.ProductId && action.OrderId ? Api().OpenFinalConfirmInbox(id, *action.ProductId, *action.OrderId)
                                           : Api().OpenInbox(id));
    const auto isReceived = [this, id] {
        return std::ranges::none_of(GetState<ItemsState>().InboxItems,
                                    [&](const auto& entry) { return entry && entry->Id == id; });
    };
    if (result.IsSuccess || (result.Error->MayHaveBeenCarriedOut() && co_await FindOutWhetherReceived(isReceived))) {
        ServiceLocator::Get<INotificationManager>().ShowNotification(LocalizeKey("M_INBOX_RECEIVE_INFO"), true);
    } else if (result.Error->Type == ApiErrorType::Network) {
        // The central handler has told the player of every failure of the exchange itself: a second notice of the
        // same tap would only repeat it.
        co_return co_await ReloadInboxOfUnknownOutcome();
    } else {
        // A reason without a text of its own, such as a balance that fell short, gets the general one.
        const std::string reasonKey = "M_POPUP_ERROR_" + result.GetErrorReason();
        const bool isExplained = !ServiceLocator::Get<Localization>().GetString(reasonKey, "").empty();
        GenericInfoPopupConfig popup{.PopupTitle = "",
                                     .PopupDescription = "$" + (isExplained ? reasonKey : "M_POPUP_ERROR_"),
                                     .EnabledButtons = InfoButtons::Confirm | InfoButtons::Close,
                                     .IsAndroidBackButtonAllowed = true};
        if (result.Error && result.Error->Code == CoolingOffErrorCode) {
            popup.PopupTitle = "$M_PRESENT_POPUP_COOLINGOFF_FAILED_TITLE";
            popup.PopupDescription = "$M_PRESENT_POPUP_COOLINGOFF_FAILED_DESC";
        }
        co_await OpenPopup(popup);
        co_return co_await ReloadInboxOfUnknownOutcome();
    }
    co_return co_await LoadFirstInboxItemsBatch();
}

Task<> ItemsFlow::OnInboxOpenAllRequested() {
    _balancesBeforeReceipt = GetState<AccountState>().Currency();
    std::set<std::string> waiting;
    for (const auto& entry : GetState<ItemsState>().InboxItems)
        if (entry)
            waiting.insert(entry->Id);
    const Ref<InboxItemsExpanded> listed = GetState<ItemsState>().ExpandedInboxItems;
    const auto result = co_await Core::UI::WithLoadingOverlay(Api().OpenInboxAll());
    const auto isReceived = [this, &waiting] {
        return std::ranges::none_of(GetState<ItemsState>().InboxItems,
                                    [&](const auto& entry) { return entry && waiting.contains(entry->Id); });
    };
    if (result.IsSuccess) {
        ServiceLocator::Get<INotificationManager>().ShowNotification(LocalizeKey("M_INBOX_RECEIVEALL_INFO"), true);
        co_return;
    }
    if (!result.Error->MayHaveBeenCarriedOut() || !co_await FindOutWhetherReceived(isReceived)) {
        Dispatch(co_await ReloadInboxOfUnknownOutcome());
        co_return;
    }
    ServiceLocator::Get<INotificationManager>().ShowNotification(LocalizeKey("M_INBOX_RECEIVEALL_INFO"), true);
    // The lost answer would have named the entries received: those listed before that are gone now, and whatever the
    // pages not loaded held, which shows in the balances.
    std::vector<Ref<InboxItemExpanded>> received;
    if (listed) {
        for (const auto& entry : listed->ItemsExpanded)
            if (!std::ranges::any_of(GetState<ItemsState>().InboxItems,
                                     [&](const auto& kept) { return kept && kept->Id == entry->Id(); }))
                received.push_back(entry);
    }
    // Their currencies reach the balances with the first of the account's reloads after the claim, which the inbox's
    // reread may have overtaken.
    const auto [cash, exclusive] = CurrenciesIn(received);
    co_await WaitUntil(
        [&] {
            const auto now = GetState<AccountState>().Currency();
            return (now.Vellcash - _balancesBeforeReceipt.Vellcash >= cash &&
                    now.Exclusivecurrency - _balancesBeforeReceipt.Exclusivecurrency >= exclusive) ||
                   AreReloadsOver();
        },
        FlowCancellationToken());
    co_await CheckCurrencyOpened(received, false);
    co_await CheckVipOpened(std::move(received));
}

Task<bool> ItemsFlow::FindOutWhetherReceived(std::function<bool()> isReceived) {
    // Only a page that came tells: a failed load leaves the inbox looking empty.
    const auto isListed = std::make_shared<bool>(false);
    co_return co_await FindOutWhetherCarriedOut([&] { return *isListed && isReceived(); },
                                                [this, isListed] { return RereadFirstInboxPage(isListed); },
                                                FlowCancellationToken());
}

Task<> ItemsFlow::RereadFirstInboxPage(std::shared_ptr<bool> isListed) {
    ++_inboxGeneration;
    const auto batch = co_await LoadInboxItemsBatch(std::nullopt);
    if (!batch)
        co_return;
    Dispatch(InboxItemsUpdatedAction{batch->InboxItemsList, batch->Next});
    *isListed = true;
    co_await RecountUnlessWhole(batch->Next);
}

/// A receipt whose answer was lost may still have been carried out, and only that answer counts off what it received:
/// the first page is loaded again, and the count asked anew when that page is not the whole inbox.
Task<InboxItemsUpdatedAction> ItemsFlow::ReloadInboxOfUnknownOutcome() {
    auto reloaded = co_await LoadFirstInboxItemsBatch();
    co_await RecountUnlessWhole(reloaded.InboxHasStillItemsToLoad);
    co_return reloaded;
}

Task<> ItemsFlow::RecountUnlessWhole(bool hasMore) {
    if (hasMore || GetState<ItemsState>().InboxFilterAndSortSettings->Filter)
        Dispatch(co_await OnInboxItemsCountRequested());
}

Task<InboxItemsUpdatedAction> ItemsFlow::OnInboxItemsOpened(InboxItemsOpenedAction action) {
    if (action.OpenedInboxItems && action.AllInboxItems) {
        std::vector<Ref<InboxItemExpanded>> opened;
        bool isEveryEntryListed = true;
        for (const auto& id : action.OpenedInboxItems->OpenedInboxItemsList) {
            const auto& listed = action.AllInboxItems->ItemsExpanded;
            const auto found = std::ranges::find_if(listed, [&](const auto& entry) { return entry->Id() == id; });
            if (found == listed.end())
                isEveryEntryListed = false;
            else
                opened.push_back(*found);
        }
        co_await CheckCurrencyOpened(opened, isEveryEntryListed);
        co_await CheckVipOpened(opened);
    }
    co_return co_await LoadFirstInboxItemsBatch();
}

Task<> ItemsFlow::CheckCurrencyOpened(std::vector<Ref<InboxItemExpanded>> entries, bool isEveryEntryListed) {
    auto [cash, exclusive] = CurrenciesIn(entries);
    // Claiming all receives the pages not loaded yet and the entries that a filter hides: their share shows in the
    // balances, which the server sends ahead of the list of what was received.
    if (!isEveryEntryListed) {
        const auto now = GetState<AccountState>().Currency();
        cash = std::max(cash, now.Vellcash - _balancesBeforeReceipt.Vellcash);
        exclusive = std::max(exclusive, now.Exclusivecurrency - _balancesBeforeReceipt.Exclusivecurrency);
    }
    if (cash < 1 && exclusive < 1)
        co_return;
    std::string title = "$M_INBOX_RECEIVE_VCEC_POPUP";
    std::string description = LocalizeKey("M_INBOX_RECEIVE_VCEC_INFO", {cash, exclusive});
    if (exclusive < 1) {
        title = "$M_INBOX_RECEIVE_VC_POPUP";
        description = LocalizeKey("M_INBOX_RECEIVE_VC_INFO", {cash});
    } else if (cash < 1) {
        title = "$M_INBOX_RECEIVE_EC_POPUP";
        description = LocalizeKey("M_INBOX_RECEIVE_EC_INFO", {exclusive});
    }
    // The claim-all confirmation may still be on its way out.
    co_await WaitForNavigationAvailable(FlowCancellationToken());
    co_await OpenPopup(GenericInfoPopupConfig{
        .PopupTitle = title, .PopupDescription = description, .EnabledButtons = InfoButtons::Confirm});
}

Task<> ItemsFlow::CheckVipOpened(std::vector<Ref<InboxItemExpanded>> entries) {
    std::int64_t level = 0;
    for (const auto& entry : entries) {
        for (const auto& line : entry->Items) {
            if (ItemsHandler::IsVipItem(*line.StaticData) && line.StaticData->ItemLv)
                level = std::max(level, *line.StaticData->ItemLv);
        }
    }
    if (level < 1)
        co_return;
    using Popup = VipStatusExpirationInfoPopupConfig;
    const auto answer = co_await OpenPopup(Popup{.Type = Popup::PopupType::AcquisitionSuccess, .VipLevel = level});
    if (answer.Action == Popup::ActionTaken::SeeDetails)
        OpenPopup(VipBoostPageConfig{}, PopupStrategy::HideAndRemoveFromHistory).Forget();
}

} // namespace VEXO::Game
