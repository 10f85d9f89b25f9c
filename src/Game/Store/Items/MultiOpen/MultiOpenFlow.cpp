/*
 * Drives a batch opening from the ticked items to the result screen, as a chain of actions in
 * which each handler's result triggers the next. A request is checked against expiry and free
 * places and confirmed by the player, then cut into requests for an opener, which the progress
 * handler advances until it yields some other action. The popups run beside that chain, not inside
 * it, so the requests never wait for them. Batch data lives in `MultiOpenState`, and handlers that
 * wait read it again afterwards. The flow itself keeps just a cache of which item rows may take
 * part.
 */
#include "Game/Store/Items/MultiOpen/MultiOpenFlow.h"

#include "Game/Handlers/Items/ItemsHandler.h"
#include "Game/Handlers/Players/PlayersHandler.h"
#include "Game/Navigation/GenericPopups.h"
#include "Game/Navigation/MultiOpenPopups.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Store/Items/ItemsState.h"
#include "Game/Store/Items/MultiOpen/MultiItemOpeners.h"
#include "Game/Store/Items/MultiOpen/MultiOpenState.h"
#include "Game/Store/LivePerformance/LivePerformanceState.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/StaticData/StaticDataActions.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/SyncTime/SyncTimeState.h"
#include "Game/Store/TrainingCoach/TrainingCoachState.h"

#include <algorithm>

namespace VEXO::Game {

namespace {

// The refusal title is shared by an empty selection, an expired item and a batch that gets no
// opener; the description tells the expired case apart.
constexpr auto RefusedTitleKey = "$M_MULTI_ITEM_USE_NETWORK_ERROR_ALL_POPUP_TITLE";
constexpr auto RefusedDescriptionKey = "$M_MULTI_ITEM_USE_NETWORK_ERROR_ALL_POPUP_DESC";
constexpr auto ExpiredDescriptionKey = "$M_MULTI_ITEM_USE_EXPIRE_ERROR_POPUP_DESC";
constexpr auto CapacityTitleKey = "$M_TRADE_MARKETING_TITLE";
constexpr auto NoReservePlaceKey = "$M_TRADE_MARKETING_NOPLAYER_DESC";
constexpr auto FewReservePlacesKey = "$M_TRADE_MARKETING_PACKOPENERROR_DESC";
constexpr auto NoCoachPlaceKey = "$M_MULTI_ITEM_USE_RESULT_COACH_PACKOPENERROR_DESC";
constexpr auto FewCoachPlacesKey = "$M_MULTI_ITEM_USE_RESULT_NOCOACH_DESC";
constexpr auto ConfirmTitleKey = "$M_MULTI_ITEM_USE_CONFIRM_POPUP_TITLE";
constexpr auto ConfirmDescriptionKey = "$M_MULTI_ITEM_USE_CONFIRM_POPUP_DESC";
constexpr auto ConfirmButtonKey = "$M_MULTI_ITEM_USE_CONFIRM_POPUP_CONFIRM";
constexpr auto CancelButtonKey = "$M_MULTI_ITEM_USE_CONFIRM_POPUP_CANCEL";

using Strategy = Core::UI::PreviousPopupHandlingStrategy;

GenericInfoPopupConfig Notice(std::string title, std::string description) {
    return {.PopupTitle = std::move(title),
            .PopupDescription = std::move(description),
            .EnabledButtons = InfoButtons::Confirm};
}

// The parameter travels as text for the description to show, here the number of items that would
// be opened. Callers must test `IsConfirmed()` on the answer, since this popup can also be
// cancelled.
GenericInfoPopupConfig Question(std::string title, std::string description, std::int64_t parameter) {
    return {.PopupTitle = std::move(title),
            .PopupDescription = std::move(description),
            .PopupDescriptionParam = std::to_string(parameter),
            .EnabledButtons = InfoButtons::Confirm | InfoButtons::Cancel};
}

} // namespace

// Handlers that take an action are registered by their parameter type. Those without a parameter
// need their actions named in the template list, so a new action that should lead to the same
// screen is added there.
void MultiOpenFlow::OnActivated() {
    Register(&MultiOpenFlow::OnItemsExpandedUpdateMultiOpenItems);
    // A patch of the ban list changes it in place.
    Register<MultiItemUseBlackListUpdatedAction>(&MultiOpenFlow::ForgetJudgedRows);
    Register(&MultiOpenFlow::OnMultiOpenRequested);
    Register(&MultiOpenFlow::OnMultiOpenConfirmed);
    Register(&MultiOpenFlow::OnMultiOpenStarted);
    Register(&MultiOpenFlow::OnMultiOpenProgress);
    Register<MultiOpenFinishedAction>(&MultiOpenFlow::OnMultiOpenFinished);
    Register<MultiOpenPlayerTeamPackOpenSuccessfulAction, MultiOpenCoachesPackOpenSuccessfulAction,
             MultiOpenCurrencyPackOpenSuccessfulAction, MultiOpenPackageOpenSuccessfulAction,
             MultiOpenLockerRoomItemOpenSuccessfulAction>(&MultiOpenFlow::WaitAndNavigateToDesiredScreen);
}

void MultiOpenFlow::Reset() {
    BaseFlow::Reset();
    ForgetJudgedRows();
}

// The three members are dropped together because verdicts are valid only for the list they were
// made with. With `_judgedBlackList` empty, the next inventory update sees any loaded table as new
// and rebuilds the groups.
void MultiOpenFlow::ForgetJudgedRows() {
    _judgedBlackList = {};
    _blackList.clear();
    _targetRows.clear();
}

MultiOpenItemsUpdatedAction
MultiOpenFlow::OnItemsExpandedUpdateMultiOpenItems(const ExpandedItemsUpdatedAction& action) {
    // Whether an item may take part depends on its row and the ban list alone, and a long inventory holds the same
    // few rows many times over: each row is judged once for as long as the list stands.
    const auto& table = GetState<StaticDataState>().MultiItemUseBlackList;
    // Catches a table that was replaced as a whole or loaded for the first time. If no table is
    // loaded, `_blackList` stays empty and rows are judged without bans.
    if (table != _judgedBlackList) {
        ForgetJudgedRows();
        _judgedBlackList = table;
        if (table)
            for (const auto& [group, conditions] : *table)
                _blackList.insert_or_assign(std::to_string(group), conditions);
    }
    // `None` and `New` are offered even when no item qualifies; the other filters come from the
    // items that passed.
    MultiOpenItemsUpdatedAction updated{.Filters = {ItemGroup::None, ItemGroup::New}};
    for (const auto& item : action.ExpandedItems) {
        if (!ItemsHandler::IsItemUsable(item->ItemType))
            continue;
        // The first item met with a row decides for all later items with that row. A verdict that
        // came to depend on anything else in the item, such as its expiry, could not be cached
        // under this key.
        auto judged = _targetRows.find(item->StaticItem);
        if (judged == _targetRows.end())
            judged =
                _targetRows.emplace(item->StaticItem, ItemsHandler::IsMultiOpenTargetItem(*item, _blackList)).first;
        if (!judged->second)
            continue;
        updated.Items.push_back(item);
        updated.Filters.insert(item->InventoryFilterId());
    }
    return updated;
}

// The result may be zero or negative when the places are already full or overfilled, so callers
// compare with `< 1` and not with zero. With room for 50 reserve players and 47 held, it gives 3.
std::optional<std::int64_t> MultiOpenFlow::FreePlaces(ItemType itemType) const {
    if (itemType == ItemType::ItemTypePlayerpack) {
        const auto reserve = PlayersHandler::GetReservePlayers(*GetState<PlayersState>().ExpandedPlayers.Get());
        return GetStore<StaticDataState::Store>().GetGroupReserveMaxPlayers() - std::ssize(reserve);
    }
    if (itemType == ItemType::ItemTypeSpecialcoachpack) {
        const auto& growth = GetStore<StaticDataState::Store>().PlayerGrowth();
        const std::int64_t capacity = growth->Setting->TrainingCoachMax;
        const auto& coaches = GetState<TrainingCoachState>().TrainingCoaches;
        // A coach list that has not been set counts as no coaches held, which leaves the whole
        // capacity free.
        return capacity - (coaches ? std::ssize(*coaches) : 0);
    }
    return std::nullopt;
}

// The action is taken by value because the coroutine still uses it after waiting for the player's
// answers. Every way out yields an action, cancelled or confirmed, so the state can always close
// the request.
Task<MultiOpenFlow::AnyAction> MultiOpenFlow::OnMultiOpenRequested(MultiOpenRequestedAction action) {
    if (action.SelectedItems.empty()) {
        OpenPopup(Notice(RefusedTitleKey, RefusedDescriptionKey)).Forget();
        co_return MultiOpenCancelledAction{};
    }
    // One reading of the synchronised clock serves all items, so they are judged at the same
    // moment. A single expired item refuses the whole selection.
    const DateTime now = GetStore<SyncTimeState::Store>().SynchronizedDate();
    for (const auto& item : action.SelectedItems) {
        if (item->ExpireTime() && ItemsHandler::IsExpired(item->ExpireTime(), now)) {
            OpenPopup(Notice(RefusedTitleKey, ExpiredDescriptionKey)).Forget();
            co_return MultiOpenCancelledAction{};
        }
    }

    std::int64_t total = 0;
    for (const auto& [id, quantity] : action.SelectedItemQuantities)
        total += quantity;
    // The cap lowers only the total; the quantities per item stay as ticked, and the request
    // builders stop once the total is reached.
    total = std::min<std::int64_t>(total, GetStore<StaticDataState::Store>().GetMultiOpenMaxSelect());

    // The first item's type stands for the whole selection, so the capacity check relies on a
    // selection of one kind.
    const ItemType itemType = action.SelectedItems.front()->ItemType;
    if (const auto free = FreePlaces(itemType)) {
        const bool isPlayerPack = itemType == ItemType::ItemTypePlayerpack;
        if (*free < 1) {
            auto notice = OpenPopup(Notice(CapacityTitleKey, isPlayerPack ? NoReservePlaceKey : NoCoachPlaceKey));
            // For player packs the cancellation waits until the notice is closed; for coach packs
            // it is sent at once while the notice is still open.
            if (isPlayerPack)
                co_await std::move(notice);
            else
                std::move(notice).Forget();
            co_return MultiOpenCancelledAction{};
        }
        // With 8 packs ticked and 5 places free, the player is asked about 5; agreeing sets the
        // total to 5, and the general confirmation below then asks about 5 as well.
        if (*free < total) {
            const auto answer = co_await OpenPopup(
                Question(CapacityTitleKey, isPlayerPack ? FewReservePlacesKey : FewCoachPlacesKey, *free));
            if (!answer.IsConfirmed())
                co_return MultiOpenCancelledAction{};
            total = *free;
        }
    }

    auto question = Question(ConfirmTitleKey, ConfirmDescriptionKey, total);
    question.ConfirmButtonText = ConfirmButtonKey;
    question.CancelButtonText = CancelButtonKey;
    const auto answer = co_await OpenPopup(std::move(question));
    if (!answer.IsConfirmed())
        co_return MultiOpenCancelledAction{};
    co_return MultiOpenConfirmedAction{std::move(action.SelectedItems), std::move(action.SelectedItemQuantities),
                                       static_cast<int>(total)};
}

// Turns the confirmed selection into requests and an opener. It neither waits nor sends anything
// itself: the opener starts work with the first progress action.
MultiOpenFlow::AnyAction MultiOpenFlow::OnMultiOpenConfirmed(const MultiOpenConfirmedAction& action) const {
    const auto& items = action.SelectedItems;
    // The empty check guards `front()` and is needed because `none_of` is true for an empty list.
    // One pack of random content among the currency packs is enough to send the whole selection
    // through the bundled path.
    const bool isOneRequestPerItem =
        !items.empty() && ItemsHandler::IsCurrencyPack(items.front()->ItemType) &&
        std::ranges::none_of(items, [](const auto& item) { return item->SortingType == ItemSortingType::Random; });
    auto requests =
        isOneRequestPerItem
            ? GetMultiOpenRequestsForStaticCurrency(items, action.SelectedItemQuantities, action.OpenItemsCount)
            : GetMultiOpenRequests(items, action.SelectedItemQuantities, action.OpenItemsCount,
                                   GetStore<StaticDataState::Store>().GetMultiOpenBundleSize());

    auto opener = items.empty() ? nullptr
                                : MultiItemOpenerFactory::CreateOpener(
                                      items, std::move(requests), GetState<LivePerformanceState>().CurrentVersion());
    if (!opener) {
        OpenPopup(Notice(RefusedTitleKey, RefusedDescriptionKey)).Forget();
        return MultiOpenCancelledAction{};
    }
    return MultiOpenStartedAction{std::move(opener), items, action.SelectedItemQuantities};
}

// The animation is started without waiting for it, so the first progress action follows at once
// and requests go out while the loading popup is up.
Task<MultiOpenProgressAction> MultiOpenFlow::OnMultiOpenStarted(MultiOpenStartedAction action) {
    HandleMultiOpenAnimation().Forget();
    co_return MultiOpenProgressAction{action.Opener};
}

// Asks the opener for one step and passes on whatever action it returns. If that is another
// progress action, this handler runs again, which is how a batch of several requests advances.
Task<MultiOpenFlow::AnyAction> MultiOpenFlow::OnMultiOpenProgress(MultiOpenProgressAction action) {
    AnyAction next = co_await action.Opener->ProgressOpening(FlowCancellationToken());
    // This must not be awaited: it waits for `ItemsToOpen` to be cleared, which the failed action
    // does, and that action leaves only when this handler returns.
    if (next.As<MultiOpenFailedAction>())
        ShowWhatWasOpenedAfterAll(action.Opener).Forget();
    co_return next;
}

// Holds its own reference to the opener, because the state may point to a newer batch by the time
// the wait ends.
Task<> MultiOpenFlow::ShowWhatWasOpenedAfterAll(Ref<IMultiItemOpener> opener) {
    if (!co_await opener->FindOutWhatWasOpened(FlowCancellationToken()))
        co_return;
    // The notice of the lost answer and the end of the failed batch go first; the result follows on the items screen,
    // unless another opening has begun or the player has gone elsewhere meanwhile.
    co_await WaitUntil(
        [this] {
            return !GetState<MultiOpenState>().ItemsToOpen && !Screens().IsAnyPopupOpened() &&
                   !Screens().IsNavigating();
        },
        FlowCancellationToken());
    // A different opener means that another batch has started since, and the status in
    // `ItemsState` covers openings outside this flow. In either case the late result is dropped.
    if (GetState<MultiOpenState>().Opener != opener ||
        GetState<ItemsState>().ItemOpeningStatus.Get() == ItemOpeningStatus::InProgress ||
        Screens().GetTopScreenName() != ScreenNames::ItemScreen)
        co_return;
    Dispatch(opener->CreateFinalAction());
}

// Navigation must be free before each popup. The loading popup's result decides whether the
// animation follows; if it was closed without asking for it, the sequence ends here.
Task<> MultiOpenFlow::HandleMultiOpenAnimation() {
    co_await WaitForNavigationAvailable(FlowCancellationToken());
    const auto loading = co_await OpenPopup(MultiOpenLoadingScreenConfig{}, Strategy::HideAndRemoveFromHistory);
    if (!loading.OpenMultiOpenAnimationScreen)
        co_return;
    co_await WaitForNavigationAvailable(FlowCancellationToken());
    co_await OpenPopup(MultiOpenAnimationScreenConfig{}, Strategy::HideAndRemoveFromHistory);
}

Task<MultiOpenFlow::AnyAction> MultiOpenFlow::OnMultiOpenFinished() {
    co_await WaitForNavigationAvailable(FlowCancellationToken());
    // Read after the wait, so the result belongs to the opener that the state holds now. The state
    // keeps the opener after a batch finishes, which makes this late read possible.
    const auto& opener = GetState<MultiOpenState>().Opener;
    if (!opener)
        co_return std::nullopt;
    co_return opener->CreateFinalAction();
}

// The target screen is also read after the wait, so a change made to it in the meantime is
// respected.
Task<> MultiOpenFlow::WaitAndNavigateToDesiredScreen() {
    co_await WaitForNavigationAvailable(FlowCancellationToken());
    Screens().Navigate(GetState<ItemsState>().ScreenToNavigateToAfterItemOpening, false,
                       Strategy::HideAndRemoveFromHistory);
}

} // namespace VEXO::Game
