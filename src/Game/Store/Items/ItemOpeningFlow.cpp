/*
 * Takes an inventory item from selection through opening to its result screen. Selecting an item
 * shows the pre-open screen for its type or hands it on to a more specific action; a request to
 * open it then calls the server and turns the answer into a success action, or goes back to the
 * item screen. When a call fails but may have been carried out, a detached task compares the
 * stores with a snapshot taken before the call and shows the result late. A shared counter of
 * openings lets such a task give up once a newer opening has started.
 */
#include "Game/Store/Items/ItemOpeningFlow.h"

#include "Core/UI/LoadingOverlayService.h"
#include "Engine/Tasks/Waits.h"
#include "Game/Handlers/Items/ItemLocalization.h"
#include "Game/Handlers/Items/ItemPackCounts.h"
#include "Game/Handlers/Players/PlayersHandler.h"
#include "Game/Navigation/GenericPopups.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Notifications/INotificationManager.h"
#include "Game/Rest/Api.h"
#include "Game/Rest/Items/ItemsApi.h"
#include "Game/Rest/ReplyResources.h"
#include "Game/Rest/Transfer/TransferApi.h"
#include "Game/Store/Items/HeldBeforeOpening.h"
#include "Game/Store/Items/ItemsPreOpenState.h"
#include "Game/Store/Items/ItemsState.h"
#include "Game/Store/LivePerformance/LivePerformanceState.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/StaticData/StaticDataState.h"

namespace VEXO::Game {

using Core::ServiceLocator;
using Core::Store::AnyAction;
using Core::UI::PreviousPopupHandlingStrategy;

namespace {

/// Currency and locker-room items are opened ten at a time at most.
constexpr int MostOpenedAtOnce = 10;

ItemsApi& Api() {
    return ServiceLocator::Get<ItemsApi>();
}

BigInteger AmountOf(const Server::ItemUseResult_BpPack& pack) {
    return pack.Currency_Money;
}
BigInteger AmountOf(const Server::ItemUseResult_CpPack& pack) {
    return pack.Currency_CoachingPoint;
}
BigInteger AmountOf(const Server::ItemUseResult_SCPack& pack) {
    return pack.Currency_SupportersCoin;
}
BigInteger AmountOf(const Server::ItemUseResult_TCPack& pack) {
    return pack.Currency_TrainingCoin;
}

/// The record of a use's answer, and whether a use without one may have been carried out all the same.
template <class T>
struct Used {
    // Null when the answer carried no such record.
    Ref<T> Record;
    bool IsDoubtful = false;
};

// The id is taken by value because the coroutine goes on using it after suspending. The template
// argument has to match what the server returns for the item type, since the record is read as
// that type.
template <class T>
Task<Used<T>> UseItem(std::string id, int count) {
    const auto reply = co_await Core::UI::WithLoadingOverlay(Api().UseItem(id, count));
    // Only a failed call can be doubtful. A successful answer whose record is missing is an
    // ordinary failure to the caller, and no later search for its contents is started.
    co_return Used<T>{ResourceOf<T>(reply, Server::ResourceEnums::ItemUseResult),
                      !reply.IsSuccess && reply.Error && reply.Error->MayHaveBeenCarriedOut()};
}

// Besides naming the currency, an empty result tells OpenedAfterAll() that the item is not a
// currency pack.
std::optional<CurrencyItemID> CurrencyOf(ItemType type) {
    switch (type) {
    case ItemType::ItemTypeBpcard:
        return CurrencyItemID::Bp;
    case ItemType::ItemTypeCoachingpoint:
        return CurrencyItemID::CoachingPoint;
    case ItemType::ItemTypeSupportersCoinPack:
        return CurrencyItemID::SupportersCoin;
    case ItemType::ItemTypeTrainingCoinPack:
        return CurrencyItemID::TrainingCoin;
    default:
        return std::nullopt;
    }
}

// Call it only for the item types that CurrencyOf() knows, as its result is dereferenced
// unchecked. A missing or empty list gives an empty action, which the caller treats as a failed
// opening.
template <class Pack>
AnyAction OpenedCurrencyPacks(const ItemExpanded& item, const Ref<std::vector<Ref<Pack>>>& packs) {
    if (!packs || packs->empty())
        return AnyAction();
    // One server call opens packs of a single item code, so the list of pairs has just one entry,
    // with the packs behind it.
    const std::vector<std::pair<std::int64_t, std::vector<Ref<Pack>>>> pairs{{item.ItemCode(), *packs}};
    return CurrencyPackOpenSuccessfulAction{
        MakeRef<CurrencyPackOpenedResult>(
            *CurrencyOf(item.ItemType),
            CurrencyPackOpenedResult::TranslatePacks(pairs, [](const Pack& pack) { return AmountOf(pack); })),
        item.SortingType};
}

} // namespace

void ItemOpeningFlow::OnActivated() {
    Register(&ItemOpeningFlow::OnInventoryItemSelected);
    // Handlers that take no action need the action type spelled out here; for the others it
    // follows from their parameter.
    Register<InventoryItemReselectedAction>(&ItemOpeningFlow::OnInventoryItemReselected);
    Register(&ItemOpeningFlow::OnPlayerPackSelected);
    Register(&ItemOpeningFlow::OnSelectItemFailed);
    Register(&ItemOpeningFlow::OnItemOpenRequested);
    Register<ItemOpeningAnimationEndedAction>(&ItemOpeningFlow::OnItemOpeningAnimationEnded);
    Register<OpenedItemResultConfirmedAction>(&ItemOpeningFlow::OnItemOpenSequenceContinued);
    Register<ItemOpenSequenceFinishedAction>(&ItemOpeningFlow::OnItemOpenSequenceFinished);
}

void ItemOpeningFlow::NavigateReplacingPopup(const std::string& screen, bool force) const {
    Screens().Navigate(screen, false, PreviousPopupHandlingStrategy::HideAndRemoveFromHistory, force);
}

Task<AnyAction> ItemOpeningFlow::OnInventoryItemSelected(InventoryItemSelectedAction action) {
    co_await WaitForNavigationAvailable(FlowCancellationToken());
    co_return NavigateOnSelectedItemChange(action.ItemExpanded);
}

Task<AnyAction> ItemOpeningFlow::OnInventoryItemReselected() {
    // The reference is taken before the wait, so the item that was selected at that moment is the
    // one shown, even if the selection changes meanwhile.
    const Ref<ItemExpanded> item = GetState<ItemsState>().SelectedInventoryItem;
    if (!item)
        co_return ItemSelectedFailAction{};
    co_await WaitForNavigationAvailable(FlowCancellationToken());
    co_return NavigateOnSelectedItemChange(item);
}

// Chooses by item type both the screen and the action that follows. The item must not be null.
AnyAction ItemOpeningFlow::NavigateOnSelectedItemChange(const Ref<ItemExpanded>& item) const {
    switch (item->ItemType) {
    case ItemType::ItemTypePackage:
    case ItemType::ItemTypeRandombox:
        NavigateReplacingPopup(ScreenNames::BoxRandomPreOpenScreen);
        return PackageOrRandomBoxSelectedAction{item};
    // Player packs and team packages do not navigate here: player packs still have to pass the
    // checks of OnPlayerPackSelected(), and team packages are passed on by their own action.
    case ItemType::ItemTypePlayerpack:
        return PlayerPackSelectedAction{item};
    case ItemType::ItemTypeTeampackage:
        return TeamPackageSelectedAction{item};
    case ItemType::ItemTypeSpecialcoachpack:
        NavigateReplacingPopup(ScreenNames::CoachPackPreOpenScreen);
        return CoachPackSelectedAction{item};
    default:
        NavigateReplacingPopup(ScreenNames::DefaultPreOpenScreen);
        return ItemSelectedSuccessAction{};
    }
}

Task<AnyAction> ItemOpeningFlow::OnPlayerPackSelected(PlayerPackSelectedAction action) {
    const Ref<ItemExpanded> item = action.Item;
    const auto reserve = PlayersHandler::GetReservePlayers(GetState<PlayersState>().Cards());
    const auto free =
        GetStore<StaticDataState::Store>().GetGroupReserveMaxPlayers() - static_cast<std::int64_t>(reserve.size());
    // With a limit of 100 and 100 players in reserve nothing is free, and the pack is refused
    // before any screen opens. With 99 in reserve one place is free and the selection goes on,
    // however many cards the pack holds.
    if (free < 1)
        co_return ItemSelectedFailAction{.Description = "$ITEMUSE_ERROR_PLAYERMAX"};
    // The order of these checks matters: a pack that fits several of them goes to the first one
    // that matches. What is left over is an ordinary player pack and gets its screen here.
    if (item->ItemCategory == ItemCategory::PlayerPackOvr && item->StaticItem->DrawMinPlayer)
        co_return PlayerPackOvrSelectedAction{item};
    if (item->ItemCategory == ItemCategory::PlayerPackDraft)
        co_return DraftPlayerPackSelectedAction{item};
    if (ItemPackCounts::IsDrawMinOvrPlayerPricePack(GetState<ItemsPreOpenState>().PackPlayers, *item))
        co_return MinOvrPlayerPackSelectedAction{item};
    co_await WaitForNavigationAvailable(FlowCancellationToken());
    NavigateReplacingPopup(ScreenNames::PlayerPackPreOpenScreen);
    co_return ItemSelectedSuccessAction{};
}

Task<> ItemOpeningFlow::OnSelectItemFailed(ItemSelectedFailAction action) {
    // Navigation may still be running from the selection that failed, so the popup waits for it to
    // end.
    co_await WaitForNavigationAvailable(FlowCancellationToken());
    OpenPopup(GenericInfoPopupConfig{.PopupTitle = action.Title.value_or("$INVENTORY_USE_ERROR"),
                                     .PopupDescription = action.Description.value_or("$M_ITEM_NONUSE_ITEM_DES"),
                                     .EnabledButtons = InfoButtons::Confirm})
        .Forget();
}

// Opens the item and returns either the success action for its type or the outcome of Fail(). The
// cases differ in the record they expect and in whether they send the full count or the capped
// one.
Task<AnyAction> ItemOpeningFlow::OnItemOpenRequested(ItemOpenRequestedAction action) {
    const Ref<ItemExpanded> item = action.ItemExpanded;
    const std::int64_t code = item->ItemCode();
    const int count = action.Count;
    // A request for 25 currency packs sends 10, while a request for 25 packages sends 25.
    const int capped = std::min(count, MostOpenedAtOnce);
    // This branch comes before the counter is raised, because OpenPlayerPack() raises it itself.
    // The item and count were copied out above, so the action can be moved.
    if (item->ItemType == ItemType::ItemTypePlayerpack || item->ItemType == ItemType::ItemTypeTeampackage)
        co_return co_await OpenPlayerPack(item, count, std::move(action));
    const int opening = ++_openings;
    // Taken before the request goes out. A snapshot made after a failed call might already contain
    // what the opening gave, and the comparison would then find nothing.
    HeldBeforeOpening before = HeldBeforeOpening::Now();
    AnyAction success;
    bool isDoubtful = false;
    switch (item->ItemType) {
    case ItemType::ItemTypePackage: {
        const auto packages = co_await UseItem<std::vector<Ref<Server::ItemUseResult_Package>>>(item->Id(), count);
        isDoubtful = packages.IsDoubtful;
        // An empty list counts as no answer: success stays empty and the opening ends in Fail().
        if (packages.Record && !packages.Record->empty()) {
            PackageOpenSuccessfulAction opened;
            // Each opened package has its own list of rewards; they are joined into one flat list,
            // every entry carrying the code of the package.
            for (const auto& package : *packages.Record)
                for (const auto& reward : package->Item)
                    opened.PackageRewards.push_back(MakeRef<PackageOpenedResult>(reward, code));
            success = std::move(opened);
        }
        break;
    }
    case ItemType::ItemTypeRandombox: {
        const auto rewards = co_await UseItem<std::vector<Ref<Server::ItemUseResult>>>(item->Id(), count);
        isDoubtful = rewards.IsDoubtful;
        if (rewards.Record && !rewards.Record->empty()) {
            PackageOpenSuccessfulAction opened;
            for (const auto& reward : *rewards.Record)
                opened.PackageRewards.push_back(MakeRef<PackageOpenedResult>(reward, code));
            success = std::move(opened);
        }
        break;
    }
    case ItemType::ItemTypeBpcard: {
        const auto packs = co_await UseItem<std::vector<Ref<Server::ItemUseResult_BpPack>>>(item->Id(), capped);
        isDoubtful = packs.IsDoubtful;
        success = OpenedCurrencyPacks(*item, packs.Record);
        break;
    }
    case ItemType::ItemTypeCoachingpoint: {
        const auto packs = co_await UseItem<std::vector<Ref<Server::ItemUseResult_CpPack>>>(item->Id(), capped);
        isDoubtful = packs.IsDoubtful;
        success = OpenedCurrencyPacks(*item, packs.Record);
        break;
    }
    case ItemType::ItemTypeSupportersCoinPack: {
        const auto packs = co_await UseItem<std::vector<Ref<Server::ItemUseResult_SCPack>>>(item->Id(), capped);
        isDoubtful = packs.IsDoubtful;
        success = OpenedCurrencyPacks(*item, packs.Record);
        break;
    }
    case ItemType::ItemTypeTrainingCoinPack: {
        const auto packs = co_await UseItem<std::vector<Ref<Server::ItemUseResult_TCPack>>>(item->Id(), capped);
        isDoubtful = packs.IsDoubtful;
        success = OpenedCurrencyPacks(*item, packs.Record);
        break;
    }
    case ItemType::ItemTypeJerseycard:
    case ItemType::ItemTypeCrestcard:
    case ItemType::ItemTypeLockerroom: {
        const auto change = co_await UseItem<Server::ItemUseResult_LockerRoom>(item->Id(), capped);
        isDoubtful = change.IsDoubtful;
        // Unlike the other types, this one answers with a single record, not a list, whatever the
        // count.
        if (change.Record)
            success = LockerRoomItemOpenSuccessfulAction{{MakeRef<LockerRoomOpenedResult>(change.Record, code)}};
        break;
    }
    case ItemType::ItemTypeSpecialcoachpack: {
        const auto coaches = co_await UseItem<std::vector<Ref<Server::Trainer>>>(item->Id(), count);
        isDoubtful = coaches.IsDoubtful;
        if (coaches.Record && !coaches.Record->empty()) {
            CoachesPackOpenSuccessfulAction opened;
            for (const auto& coach : *coaches.Record)
                opened.Coaches.push_back(MakeRef<TrainerOpenedResult>(coach, code));
            success = std::move(opened);
        }
        break;
    }
    default:
        co_return co_await FailWithCommonError();
    }
    if (success)
        co_return success;
    // Runs alongside the failure below without being awaited. It has to be detached, since it
    // waits for the failed opening to be over and would otherwise hold up the very return it waits
    // for.
    if (isDoubtful)
        ShowWhatWasOpenedAfterAll(item, std::move(before), opening).Forget();
    co_return co_await Fail();
}

// Rebuilds the success action from what the account gained instead of from an answer. An empty
// action means that no gain was found, or that the item is of a type whose effect cannot be told
// this way, such as the locker-room items.
AnyAction ItemOpeningFlow::OpenedAfterAll(const ItemExpanded& item, std::int64_t opened,
                                          const HeldBeforeOpening& before) {
    const std::int64_t code = item.ItemCode();
    switch (item.ItemType) {
    case ItemType::ItemTypePlayerpack:
    case ItemType::ItemTypeTeampackage: {
        PlayerPackOpenSuccessfulAction players{.Type = item.ItemType};
        for (const auto& card : before.NewCards())
            players.Players.push_back(MakeRef<PlayerOpenedResult>(card, code));
        // A loan that was lengthened adds no new card, so NewCards() misses it. The card is listed
        // all the same, with its earlier limits filed under its id.
        for (const auto& [card, limits] : before.LengthenedLoans()) {
            players.Players.push_back(MakeRef<PlayerOpenedResult>(card, code));
            players.TimedData.insert_or_assign(card->Id, RefOf(limits));
        }
        return players.Players.empty() ? AnyAction() : AnyAction(std::move(players));
    }
    case ItemType::ItemTypePackage:
    case ItemType::ItemTypeRandombox: {
        PackageOpenSuccessfulAction package;
        for (const auto& gain : before.Gains(code))
            package.PackageRewards.push_back(MakeRef<PackageOpenedResult>(gain, code));
        return package.PackageRewards.empty() ? AnyAction() : AnyAction(std::move(package));
    }
    case ItemType::ItemTypeSpecialcoachpack: {
        CoachesPackOpenSuccessfulAction coaches;
        for (const auto& coach : before.NewCoaches())
            coaches.Coaches.push_back(MakeRef<TrainerOpenedResult>(coach, code));
        return coaches.Coaches.empty() ? AnyAction() : AnyAction(std::move(coaches));
    }
    default:
        break;
    }
    const auto currency = CurrencyOf(item.ItemType);
    // The number of packs opened matters here alone, to split the gain into equal amounts.
    const auto paid = currency ? before.PaidPerPack(*currency, opened, item.SortingType) : std::vector<BigInteger>{};
    if (paid.empty())
        return AnyAction();
    // PaidPerPack() gives either equal amounts or one sum, so the first amount and the number of
    // entries say it all: three packs of 1000 become an amount of 1000 with 3 occurrences, and an
    // uneven 3001 becomes one occurrence of 3001.
    std::vector<CurrencyPackContent> contents{
        {.SourceItemCode = code, .Amount = paid.front(), .Occurrences = static_cast<int>(paid.size())}};
    return CurrencyPackOpenSuccessfulAction{MakeRef<CurrencyPackOpenedResult>(*currency, std::move(contents)),
                                            item.SortingType};
}

Task<AnyAction> ItemOpeningFlow::OpenPlayerPack(Ref<ItemExpanded> item, int count, ItemOpenRequestedAction action) {
    const Ref<Server::LivePerformanceVersionClient> version = GetState<LivePerformanceState>().LpData;
    // The call has to name the current version, so without one nothing is sent. No opening is
    // counted either, and an earlier doubtful one may still show its result.
    if (!version)
        co_return co_await FailWithCommonError();
    const int opening = ++_openings;
    HeldBeforeOpening before = HeldBeforeOpening::Now();
    // Draft packs send the nominated players and the base prices with the call and run without the
    // loading overlay; other packs need just the version.
    const auto result =
        item->ItemCategory == ItemCategory::PlayerPackDraft
            ? co_await Api().UseCandidatePlayerPack(item->Id(), count, version->CurrVer,
                                                    action.SpIds.value_or(std::vector<std::int64_t>{}),
                                                    action.CurrentBasePriceInfo.value_or(""))
            : co_await Core::UI::WithLoadingOverlay(Api().UsePlayerPack(item->Id(), count, version->CurrVer));
    if (result.IsSuccess) {
        // The week of form has turned on the server: the pack cannot be opened until the client has the new one.
        if (result.Data->NeedLPUpdate.value_or(false))
            co_return co_await FailWithCommonError();
        // A successful answer without resources falls through to Fail() at the end. It is not
        // doubtful, so no search for its contents follows.
        if (!result.Data->Resources.empty()) {
            const ResourceReply reply{result.IsSuccess, result.Data, result.Error};
            const auto timed = ResourceOf<OrderedMap<std::string, Ref<Server::OverlappedTimeLimitedInfoElement>>>(
                reply, Server::ResourceEnums::OverlappedTimeLimitedInfo);
            const auto players =
                ResourceOf<OrderedMap<std::string, Ref<Server::Player>>>(reply, Server::ResourceEnums::Players);
            // The timed data is optional and becomes an empty map when absent, but without players
            // there is nothing to show.
            if (!players || players->empty())
                co_return co_await Fail();
            PlayerPackOpenSuccessfulAction opened{.TimedData = timed ? *timed : decltype(opened.TimedData){},
                                                  .Type = item->ItemType};
            for (const auto& [id, card] : *players)
                opened.Players.push_back(MakeRef<PlayerOpenedResult>(card, item->ItemCode()));
            // Only a draft pack's call leaves the screen live: its pack may be spent once the user has closed it, and
            // then no result screen comes.
            if (GetState<ItemsState>().ItemOpeningStatus.Get() != ItemOpeningStatus::InProgress) {
                _notifications->ShowNotification(
                    ItemLocalization::GetUnseenOpeningText(*item, OpenedItemResult::CardIdsOf(opened.Players),
                                                           GetState<PlayersState>().Cards()),
                    true);
                // The empty action keeps the result from being dispatched to a screen that the
                // user has already left; the notification takes its place.
                co_return AnyAction();
            }
            co_return opened;
        }
    }
    // The server rejected the prices that were sent, so they are fetched again before the failure
    // is reported.
    if (result.GetErrorReason() == "INVALID_DAILY_BASE_PRICE_INFO")
        co_await ServiceLocator::Get<TransferApi>().GetDailyBasePriceInfo();
    if (!result.IsSuccess && result.Error && result.Error->MayHaveBeenCarriedOut())
        ShowWhatWasOpenedAfterAll(item, std::move(before), opening).Forget();
    co_return co_await Fail();
}

// The parameters are held by value because this task outlives the call that started it. It may end
// without showing anything: if a newer opening has begun, if the call turns out not to have been
// carried out, or if no gain is found.
Task<> ItemOpeningFlow::ShowWhatWasOpenedAfterAll(Ref<ItemExpanded> item, HeldBeforeOpening before, int opening) {
    const auto isSuperseded = [this, opening] { return opening != _openings; };
    // The stack and what it gave come back in the same reload.
    const auto opened = [&] {
        // The item still has the count from before the opening. If it was 5 and the stores now
        // hold 3, then 2 were spent. As long as the stores are unchanged the difference is 0, and
        // nothing is taken for opened.
        const std::int64_t spent = item->Count() - HeldBeforeOpening::StackOf(item->Id());
        return spent > 0 ? OpenedAfterAll(*item, spent, before) : AnyAction();
    };
    const bool wasOpened = co_await FindOutWhetherCarriedOut(
        [&] { return isSuperseded() || static_cast<bool>(opened()); }, FlowCancellationToken());
    if (!wasOpened || isSuperseded())
        co_return;

    // The notice of the lost answer and the way back from the failed opening go first; the result follows where the
    // opening was left.
    co_await WaitUntil(
        [this] {
            return GetState<ItemsState>().ItemOpeningStatus.Get() != ItemOpeningStatus::InProgress &&
                   !Screens().IsAnyPopupOpened() && !Screens().IsNavigating();
        },
        FlowCancellationToken());
    // Worked out again rather than kept from the search, since the stores may have changed while
    // the popups were open. The counter is checked again for the same reason.
    AnyAction success = opened();
    if (isSuperseded() || !success)
        co_return;
    const std::string top = Screens().GetTopScreenName();
    if (top != ScreenNames::ItemScreen && top != ScreenNames::PlayerPackPreOpenScreen) {
        // Elsewhere the player is told of new cards only; the stores already hold whatever else came.
        if (const auto* players = success.As<PlayerPackOpenSuccessfulAction>())
            _notifications->ShowNotification(
                ItemLocalization::GetUnseenOpeningText(*item, OpenedItemResult::CardIdsOf(players->Players),
                                                       GetState<PlayersState>().Cards()),
                true);
        co_return;
    }
    // The result is put into the state before the screen that shows it is opened.
    Dispatch(std::move(success));
    NavigateReplacingPopup(GetState<ItemsState>().ScreenToNavigateToAfterItemOpening, true);
}

// For failures that have no message of their own. The popup is opened without awaiting it, and
// Fail() then waits until it is closed.
Task<AnyAction> ItemOpeningFlow::FailWithCommonError() {
    co_await WaitForNavigationAvailable(FlowCancellationToken());
    OpenPopup(GenericInfoPopupConfig{.PopupTitle = "$M_COMMON_NOTICE_TITLE",
                                     .PopupDescription = "$ITEM_COMMON_ERROR_INFO",
                                     .EnabledButtons = InfoButtons::Confirm})
        .Forget();
    co_return co_await Fail();
}

// The common end of a failed opening. The failure action is returned only after the way back to
// the item screen has begun, so the opening still counts as running while a notice is being read.
Task<AnyAction> ItemOpeningFlow::Fail() {
    co_await WaitForNavigationAvailable(FlowCancellationToken());
    // The notice of what went wrong goes first: the change of screen would take it away unread.
    co_await WaitUntil([] { return !Screens().IsAnyPopupOpened(); }, FlowCancellationToken());
    Screens().Navigate(ScreenNames::ItemScreen);
    co_return OpenItemFailedAction{};
}

Task<> ItemOpeningFlow::OnItemOpeningAnimationEnded() {
    co_await WaitForNavigationAvailable(FlowCancellationToken());
    // Read after the wait and copied, so that it is the screen set at the time of navigating. An
    // empty name means that there is nowhere to go, and the current screen stays.
    const std::string screen = GetState<ItemsState>().ScreenToNavigateToAfterItemOpening;
    if (!screen.empty())
        NavigateReplacingPopup(screen, true);
}

// Decides what follows a confirmed result: while an item is still selected its pre-open screen
// comes up again for another opening, otherwise the sequence ends.
AnyAction ItemOpeningFlow::OnItemOpenSequenceContinued() const {
    if (GetState<ItemsState>().SelectedInventoryItem.Get())
        return InventoryItemReselectedAction{};
    return ItemOpenSequenceFinishedAction{};
}

// The way to the item screen is taken first and the pre-use info is cleared by the returned
// action, so the screen being left does not lose its data before navigation has started.
Task<ClearPreUseInfoAction> ItemOpeningFlow::OnItemOpenSequenceFinished() {
    co_await WaitForNavigationAvailable(FlowCancellationToken());
    Screens().Navigate(ScreenNames::ItemScreen);
    co_return ClearPreUseInfoAction{};
}

} // namespace VEXO::Game
