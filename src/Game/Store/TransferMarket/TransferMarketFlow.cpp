/*
 * Drives the transfer market as a chain of actions: server resources fill the market state, raw
 * orders are expanded into rows with player cards, and the rows are then grouped. A timer rechecks
 * the order states each second and groups again when the check asks for it. Buying, cancelling and
 * listing again run as coroutines that send a request and, when its answer is in doubt, watch the
 * market state to learn what the server did. Ids of orders in change sit in a set shared by
 * cancelling and relisting, so one order is not changed twice at once. Counters let an overtaken
 * expansion or buy notice that a newer one has begun.
 */
#include "Game/Store/TransferMarket/TransferMarketFlow.h"

#include "Core/UI/LoadingOverlayService.h"
#include "Engine/Tasks/Waits.h"
#include "Game/ErrorHandling/ErrorFormatter.h"
#include "Game/Handlers/Players/PlayersHandler.h"
#include "Game/Handlers/TransferMarket/TransferMarketBuyHandler.h"
#include "Game/Handlers/TransferMarket/TransferMarketHandler.h"
#include "Game/Localization/Localization.h"
#include "Game/Navigation/GenericPopups.h"
#include "Game/Notifications/INotificationManager.h"
#include "Game/Rest/ReplyResources.h"
#include "Game/Rest/Transfer/TransferApi.h"
#include "Game/Store/LivePerformance/LivePerformanceActions.h"
#include "Game/Store/PlayerInfo/PreviewPlayerInfoState.h"
#include "Game/Store/PlayerTooltip/PlayerTooltipState.h"
#include "Game/Store/Players/PlayersActions.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/SyncTime/SyncTimeState.h"
#include "Game/Store/TransferMarket/MarketCards.h"
#include "Server/ErrorCodes.h"
#include "Server/ResourceEnums.h"
#include "Server/TransferOrderRecords.h"
#include "Server/TransferPriceRecords.h"

#include <set>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace VEXO::Game {

namespace {

using Core::ServiceLocator;
using Server::ResourceEnums;

TransferApi& Api() {
    return ServiceLocator::Get<TransferApi>();
}

void Toast(const std::string& text) {
    ServiceLocator::Get<INotificationManager>().ShowNotification(text, true);
}

/// The row's own order first, then those grouped under it.
std::vector<Server::TransferMarketOrderInfo> OrderInfosOf(const IExpandedOrder& order) {
    std::vector<Server::TransferMarketOrderInfo> infos{{order.Id(), order.SpId()}};
    for (const auto& connected : order.ConnectedOrders())
        infos.push_back({connected->Id(), connected->SpId()});
    return infos;
}

// Keeps the order of OrderInfosOf: a row with two connected orders gives three ids. Holding,
// checking and counting changes therefore work on the whole group and not just on the row's own
// order.
std::vector<std::string> IdsOf(const IExpandedOrder& order) {
    std::vector<std::string> ids;
    for (const auto& info : OrderInfosOf(order))
        ids.push_back(info.OrderId);
    return ids;
}

// Sent to the error popup when a cancel or a relist comes back without an outcome and is known not
// to have been carried out.
constexpr auto CannotReachKey = "$M_SEVER_ERROR_MESSAGE_2";

/// The server's word on a refused part of a batch, or the general message.
std::string FailureKeyOf(const std::vector<Ref<Server::TradeFailReason>>& reasons) {
    // The first usable message wins, and null reasons are passed over: null, an empty message,
    // "A", "B" gives "A". An empty list falls through to the general message, so callers may pass
    // one.
    for (const auto& reason : reasons)
        if (reason && !reason->Message.empty())
            return reason->Message;
    return "$M_SEVER_ERROR_MESSAGE_2";
}

// Keeps the first of each pair, in the order of the records: (7, 1), (7, 2), (7, 1) gives two
// pairs. Orders for the same player and grade thus ask for one card between them.
template <class View>
std::vector<SpidGrade> PairsOf(const View& records) {
    std::vector<SpidGrade> pairs;
    for (const auto& record : records)
        if (std::ranges::find(pairs, SpidGrade{record->Spid, record->Grade}) == pairs.end())
            pairs.push_back({record->Spid, record->Grade});
    return pairs;
}

} // namespace

void TransferMarketFlow::OnActivated() {
    // The two order actions named here are the ones registered further down, so a change of either
    // order list from the server starts its expansion.
    ConnectToResource<TradeSellOrdersUpdatedAction>(ResourceEnums::TradeSellOrders,
                                                    &TransferMarketState::ServerSellOrders);
    ConnectToResource<TradeBuyOrdersUpdatedAction>(ResourceEnums::TradeBuyOrders,
                                                   &TransferMarketState::ServerBuyOrders);
    // The content of this resource is ignored. Its arrival alone raises the action that asks the
    // server to process the request queue.
    ConnectToResource(
        ResourceEnums::Enqueue, [] { return Json(); }, [](const Json&) { return RequestQueueProcessApiAction{}; });
    ConnectToResource<TradePopularPlayersUpdatedAction>(ResourceEnums::TradePopularPlayers,
                                                        &TransferMarketState::TradePopularPlayers);
    ConnectToResource<DailyBasePriceInfoUpdatedAction>(ResourceEnums::DailyBasePriceInfo,
                                                       &TransferMarketState::DailyBasePriceInfo);
    ConnectToResource(
        ResourceEnums::DailyBasePrices, [] { return std::vector<Ref<Server::DailyBasePrice>>(); },
        [](const std::vector<Ref<Server::DailyBasePrice>>& prices) { return DailyBasePriceChanged{prices}; });

    Register(&TransferMarketFlow::OnTransferMarketFlowError);
    Register(&TransferMarketFlow::OnPlayerPriceHistoryRequested);
    Register(&TransferMarketFlow::OnShowPlayerInformationPopup);
    Register(&TransferMarketFlow::OnPlayerInfoTooltipPopupConfirmed);
    Register(&TransferMarketFlow::OnComparisonPriceHistoryRequested);
    Register(&TransferMarketFlow::OnTransferMarketResultPopupRequestPriceGraphAction);
    Register<PlayerInfoPopupClosedAction>(&TransferMarketFlow::OnPlayerInfoPopupClosed);
    // RequestOrderSummary has an overload for each of these two actions; the parameter type of the
    // lambda picks the right one.
    Register<TransferMarketBuyPopUpDataRequestedAction>(
        [this](TransferMarketBuyPopUpDataRequestedAction action) { return RequestOrderSummary(std::move(action)); });
    Register<TradeBasePriceSummaryUpdateRequestedAction>(
        [this](TradeBasePriceSummaryUpdateRequestedAction action) { return RequestOrderSummary(std::move(action)); });
    Register(&TransferMarketFlow::ShowBuyPopup);
    Register(&TransferMarketFlow::OpenCraftInfoPopup);
    Register(&TransferMarketFlow::OnTransferMarketCancelOrderRequested);
    Register(&TransferMarketFlow::OnTransferMarketRestartOrderRequested);
    Register(&TransferMarketFlow::OnTransferMarketSellRestartOrderServerDataReceived);
    Register(&TransferMarketFlow::OnTransferMarketBuyRestartOrderRequested);
    Register<TradeSellOrdersUpdatedAction>(&TransferMarketFlow::OnTradeSellOrdersUpdated);
    Register<TradeBuyOrdersUpdatedAction>(&TransferMarketFlow::OnTradeBuyOrdersUpdated);
    // Expanded rows are always followed by a grouping action. The expiry timer ends in the same
    // action, so new rows and changed states share one grouping method for each side of the
    // market.
    Register<TradeSellOrdersExpandedAction>([] { return GroupExpandedSellOrdersAction{}; });
    Register<TradeBuyOrdersExpandedAction>([] { return GroupExpandedBuyOrdersAction{}; });
    Register<GroupExpandedSellOrdersAction>(&TransferMarketFlow::GroupExpandedSellOrders);
    Register<GroupExpandedBuyOrdersAction>(&TransferMarketFlow::GroupExpandedBuyOrders);
    Register<HandleBuyOrdersExpirationAction>(&TransferMarketFlow::OnHandleBuyOrdersExpiration);
    Register<HandleSellOrdersExpirationAction>(&TransferMarketFlow::OnHandleSellOrdersExpiration);
    Register<RequestQueueProcessApiAction>(&TransferMarketFlow::OnRequestQueueProcessApi);
    Register<RequestOrdersRefreshAction>(&TransferMarketFlow::OnRequestOrdersRefresh);
    Register<LivePerformanceUpdateStartedAction>(&TransferMarketFlow::OnLivePerformanceUpdateStarted);
    RegisterSelling();
}

void TransferMarketFlow::InitializeRuntimeBehaviour() {
    // The flag must start lowered: left raised from an earlier run, it would make a live
    // performance update try to close a buy popup that this run has not opened.
    _buyPopupOpenedByAgent = false;
    // A tick only raises an action. Its handler answers with nothing unless the order states need
    // grouping again, so quiet seconds do not regroup the rows.
    Interval(TimeSpan::FromSeconds(1), [] { return HandleBuyOrdersExpirationAction{}; });
    Interval(TimeSpan::FromSeconds(1), [] { return HandleSellOrdersExpirationAction{}; });
}

void TransferMarketFlow::OnTransferMarketFlowError(TransferMarketFlowErrorAction action) {
    OpenPopup(GenericInfoPopupConfig::Message(std::move(action.ErrorKey))).Forget();
}

void TransferMarketFlow::OnRequestQueueProcessApi() {
    Api().RequestQueueProcess().Forget();
}

// The queue is processed first and its answer awaited, so that the orders are asked for after that
// step. Starting both at once could fetch the list as it was before.
Task<> TransferMarketFlow::OnRequestOrdersRefresh() {
    co_await Api().RequestQueueProcess();
    co_await Api().GetMyOrders();
}

// Closes the buy popup only if it was opened from the agent source. The result set here wakes
// ShowBuyPopup, which is waiting on that popup; it then explains the closing and navigates back.
void TransferMarketFlow::OnLivePerformanceUpdateStarted() const {
    if (_buyPopupOpenedByAgent)
        ClosePopup<TransferMarketPopUpBuyConfig>({.IsConfirmed = false, .ClosedByLpUpdate = true});
}

// New rows and the timer's rechecks both take their time from here, so an order's state is judged
// by the same clock in both places.
DateTime TransferMarketFlow::ServerNow() const {
    return GetStore<SyncTimeState::Store>().SynchronizedDate();
}

// The order chain. The records are read from the state, which the reducer has just filled; an expansion that a later
// one has overtaken is dropped, so an old list never replaces a newer one.

Task<std::optional<TradeSellOrdersExpandedAction>> TransferMarketFlow::OnTradeSellOrdersUpdated() {
    // The number is taken before the wait. If a second update comes while the first is waiting,
    // the counter goes from 1 to 2; the first then finds 1 against 2 and yields nothing, whichever
    // of the two gets its cards first.
    const int expansion = ++_sellExpansion;
    // A copy of the list, not a reference: the state may be filled again during the wait. It also
    // keeps the records alive, whose id strings the map of sellers below only views.
    const auto records = GetState<TransferMarketState>().ServerSellOrders;
    const MarketCardMap cards = co_await CreateExpandedDummyPlayersFromSpIds(PairsOf(records), false);
    if (expansion != _sellExpansion)
        co_return std::nullopt;

    // The cards on sale among a long list of owned ones: one pass over the owned cards looks up the few ids on sale,
    // rather than a pass for each order, or an index of every owned card made again for each change of the orders.
    std::unordered_map<std::string_view, const Server::Player*> sellers;
    // Each order's card id gets an entry, still null, which is why the lookup with at() further
    // down cannot throw. Orders with the same card id share one entry.
    for (const auto& record : records)
        sellers.try_emplace(record->Pid, nullptr);
    for (const auto& player : GetState<PlayersState>().ServerPlayers) {
        // The end iterator stands both for a null player and for a card that is not on sale, so
        // one test passes over either. Once an entry is filled, later cards with the same id leave
        // it alone.
        if (const auto wanted = player ? sellers.find(player->Id) : sellers.end();
            wanted != sellers.end() && !wanted->second)
            wanted->second = player.Get();
    }
    // The rows of the previous expansion, read only now that the wait is over. No wait may be
    // added below this point: the reference and the raw player pointers lead into the state, which
    // could be replaced meanwhile.
    const SellOrderList& shown = GetState<TransferMarketState>().ExpandedSellOrders;
    SellOrderList views;
    for (const auto& record : records) {
        // An order for which no card came back gets no row, and the others are still shown.
        const auto* shared = cards.TryGet({record->Spid, record->Grade});
        if (!shared)
            continue;
        Ref<PlayerExpanded> card = *shared;
        // The card on sale is still the user's: it shows its own level, not the placeholder's. Once it is sold it has
        // left the user's cards, and keeps the level that its order showed before.
        const Server::Player* seller = sellers.at(record->Pid);
        // Empty when the card is not among the owned ones. The earlier row is matched by order id,
        // not by player, since several orders can be for the same player. With no earlier row
        // either, the seller stays null and the placeholder's level is shown.
        if (!seller) {
            const auto before = std::ranges::find_if(
                shown, [&](const Ref<SellOrderExpanded>& view) { return view && view->Id() == record->Id; });
            if (before != shown.end())
                seller = (*before)->Player()->ServerPlayer.Get();
        }
        // Either value is enough: level 5 with other experience than the placeholder's still
        // counts as different. Without a seller this is false.
        const bool levelDiffers =
            seller && (seller->Level != card->ServerPlayer->Level || seller->Exp != card->ServerPlayer->Exp);
        // Each sale shows its own action shot, so it has a card of its own.
        if (levelDiffers || card->ActionshotId() != record->ActionshotId ||
            card->ActionshotVersion() != record->ActionshotVersion)
            card = card->CloneWithUpdatedServerPlayer();
        // A card whose level differs was cloned just above, so these writes go to the clone and
        // not to the card that other orders of the same player and grade may share.
        if (levelDiffers) {
            card->ServerPlayer->Level = seller->Level;
            card->ServerPlayer->Exp = seller->Exp;
        }
        // A card that is still shared here already reported the record's action shot and version,
        // so these writes repeat what it has. Any other card is a clone by now.
        card->ServerPlayer->ActionshotId = record->ActionshotId;
        card->SetActionshotVersion(record->ActionshotVersion);
        views.push_back(MakeRef<SellOrderExpanded>(record, card, ServerNow()));
    }
    co_return TradeSellOrdersExpandedAction{std::move(views)};
}

// Works as the sell side does, but with a counter of its own, so a change of the sell orders never
// makes a buy expansion stale. Nothing belonging to a single order is written to the cards here,
// so two buys of the same player and grade can share one.
Task<std::optional<TradeBuyOrdersExpandedAction>> TransferMarketFlow::OnTradeBuyOrdersUpdated() {
    const int expansion = ++_buyExpansion;
    const auto records = GetState<TransferMarketState>().ServerBuyOrders;
    const MarketCardMap cards = co_await CreateExpandedDummyPlayersFromSpIds(PairsOf(records), false);
    if (expansion != _buyExpansion)
        co_return std::nullopt;

    BuyOrderList views;
    for (const auto& record : records)
        if (const auto* card = cards.TryGet({record->Spid, record->Grade}))
            views.push_back(MakeRef<BuyOrderExpanded>(record, *card, ServerNow()));
    co_return TradeBuyOrdersExpandedAction{std::move(views)};
}

ExpandedSellOrdersGroupedAction TransferMarketFlow::GroupExpandedSellOrders() const {
    return {GroupOrders(GetState<TransferMarketState>().ExpandedSellOrders)};
}

ExpandedBuyOrdersGroupedAction TransferMarketFlow::GroupExpandedBuyOrders() const {
    return {GroupOrders(GetState<TransferMarketState>().ExpandedBuyOrders)};
}

// The refresh works on the rows held in the state and tells whether they need grouping again. An
// empty list or a negative answer ends the tick without an action. The buy side below follows the
// same rule.
std::optional<GroupExpandedSellOrdersAction> TransferMarketFlow::OnHandleSellOrdersExpiration() const {
    const auto& orders = GetState<TransferMarketState>().ExpandedSellOrders;
    if (orders.empty() || !RefreshOrderStates(orders, ServerNow()))
        return std::nullopt;
    return GroupExpandedSellOrdersAction{};
}

std::optional<GroupExpandedBuyOrdersAction> TransferMarketFlow::OnHandleBuyOrdersExpiration() const {
    const auto& orders = GetState<TransferMarketState>().ExpandedBuyOrders;
    if (orders.empty() || !RefreshOrderStates(orders, ServerNow()))
        return std::nullopt;
    return GroupExpandedBuyOrdersAction{};
}

// Summaries.

Task<TradeBasePriceSummaryUpdatedAction>
TransferMarketFlow::RequestOrderSummary(TransferMarketBuyPopUpDataRequestedAction action) {
    // With no interceptor the data is set even if the book request fails, because the early return
    // with an error needs one. The update is therefore sent in either case, perhaps with empty
    // books.
    auto result = co_await RequestOrderSummaryData(action.Player, action.Grade, {});
    co_return TradeBasePriceSummaryUpdatedAction{result.Data.value_or(TradeBasePriceSummaryData{})};
}

Task<TradeBasePriceSummaryUpdatedAction>
TransferMarketFlow::RequestOrderSummary(TradeBasePriceSummaryUpdateRequestedAction action) {
    auto result = co_await RequestOrderSummaryData(action.Player, action.Grade, {});
    co_return TradeBasePriceSummaryUpdatedAction{result.Data.value_or(TradeBasePriceSummaryData{})};
}

Task<TransferMarketFlow::OrderSummaryData>
TransferMarketFlow::RequestOrderSummaryData(Ref<PlayerExpanded> player, std::int64_t grade,
                                            std::function<bool(const ApiError&)> interceptor) {
    using Core::UI::WithLoadingOverlay;
    auto request = Api().GetOrderSummary(player->SpId());
    if (interceptor)
        request.WithInterceptor(interceptor);
    const auto reply = co_await WithLoadingOverlay(request.Send());
    // A caller that passes an interceptor gets the error in place of the data, and the price is
    // then not requested. Exactly one of the two members is filled on this path, which is what
    // ShowBuyPopup relies on when it looks at the error alone.
    if (interceptor && !reply.IsSuccess)
        co_return OrderSummaryData{.Error = reply.Error};

    TradeBasePriceSummaryData data;
    // A reply without resources leaves the books empty; the base price is still asked for and
    // returned.
    if (HasResources(reply))
        if (const auto books = FirstResourceOf<std::vector<Ref<Server::OrderSummary>>>(reply))
            data.SelectedPlayerOrderSummaries = *books;
    data.SelectedPlayerBasePriceSummary =
        co_await WithLoadingOverlay(Api().GetPlayerBasePriceSummary(player->SpId(), grade, true));
    co_return OrderSummaryData{.Data = std::move(data)};
}

Task<TradeBasePriceSummaryData> TransferMarketFlow::RequestBulkSummaries(std::vector<Ref<PlayerExpanded>> bulkPlayers) {
    TradeBasePriceSummaryData data;
    // Entry i of both lists belongs to player i, and both requests below depend on that pairing.
    // Players are neither sorted nor merged, so a player given twice is asked for twice.
    std::vector<std::int64_t> spids;
    std::vector<std::int64_t> grades;
    for (const auto& bulk : bulkPlayers) {
        spids.push_back(bulk->SpId());
        grades.push_back(bulk->Grade());
    }
    // One after the other: each has nearly as many batches out at once as the HTTP layer sends to the server, and
    // together they would only keep other requests waiting behind them.
    data.BulkPlayersOrderSummaries = co_await Api().GetOrderSummaries(spids, grades);
    data.BulkPlayersPriceSummaries = co_await Api().GetBasePriceSummaries(spids, grades, true);
    co_return data;
}

// Buying.

Task<> TransferMarketFlow::ShowBuyPopup(TransferMarketBuyPopUpRequestedAction action) {
    using Server::ErrorCodeGameServer;
    // Serves as a check before the popup opens: the data it brings is not used here, only the
    // error. The interceptor is needed for that error to come back to this method at all.
    const auto check = co_await RequestOrderSummaryData(
        action.Player, action.Grade,
        InterceptCodes(ErrorCodeGameServer::BLACKLISTED_PLAYER, ErrorCodeGameServer::BLACKLISTED_PLAYER_BY_OPTOOL));
    if (check.Error) {
        co_await HandleFailureToOpenPlayerBuyPopup(*check.Error);
        co_return;
    }

    // Raised only while the popup is open and lowered right after the wait, so
    // OnLivePerformanceUpdateStarted cannot act on a popup that has already closed.
    _buyPopupOpenedByAgent = action.Source == TransferOrderSource::Agent;
    const auto result =
        co_await OpenPopup(TransferMarketPopUpBuyConfig{.Player = action.Player, .Grade = action.Grade});
    _buyPopupOpenedByAgent = false;

    // A confirmed result that lacks an amount, a grade or a price buys nothing.
    if (result.IsConfirmed && result.Amount && result.Grade && result.Price) {
        int amount = *result.Amount;
        const std::int64_t spid = action.Player->SpId();
        // The number and the ids are both taken before the request goes out. The number shows
        // later whether another buy has begun, and the ids tell orders placed by this buy from
        // those the user already had.
        const int buy = ++_buys;
        const std::set<std::string> heldBefore = GetState<TransferMarketState>().BuyOrderIds();
        // The popup has closed: only the overlay shows the wait, and keeps Buy from being tapped again meanwhile.
        const auto replies = co_await Core::UI::WithLoadingOverlay(
            WhenAll(Api().BuyPlayer(*result.Grade, *result.Price, spid, amount, action.Source)));
        std::vector<Ref<Server::TradeBuyOrder>> orders;
        if (std::ranges::any_of(replies, [](const auto& reply) { return !reply.IsSuccess; })) {
            const bool isInDoubt = std::ranges::any_of(
                replies, [](const auto& reply) { return reply.Error && reply.Error->MayHaveBeenCarriedOut(); });
            if (!isInDoubt)
                co_return;
            // The orders that the server placed all the same are reported as their answers would have been.
            const auto placed = [this, &heldBefore, spid] {
                return GetState<TransferMarketState>().BuyOrdersPlacedSince(heldBefore, {spid});
            };
            // A buy begun meanwhile would place orders of its own, which are not this one's to report.
            const auto isSuperseded = [this, buy] { return buy != _buys; };
            // The wait can end early in two ways: a newer buy has begun, or as many new orders are
            // in the state as were asked for. With a and b held before and an amount of 3, it
            // takes three further orders for this player.
            co_await FindOutWhetherCarriedOut(
                [&] { return isSuperseded() || std::cmp_greater_equal(placed().size(), amount); },
                FlowCancellationToken());
            // A superseded buy gets an empty list and so ends without a report, even if new orders
            // are in the state, since they can no longer be told apart by buy.
            orders = isSuperseded() ? decltype(orders){} : placed();
            if (orders.empty())
                co_return;
            // From here on the amount is what was found and not what was asked for: 3 requested
            // and 2 found are reported as 2.
            amount = static_cast<int>(orders.size());
            co_await AfterTheNotice();
        } else {
            // Each reply keeps its place in the list, with null for one that carries no resources.
            // The size therefore still equals the number of replies, and the code that reads the
            // list below must expect null entries.
            for (const auto& reply : replies)
                orders.push_back(HasResources(reply)
                                     ? ResourceOf<Server::TradeBuyOrder>(reply, ResourceEnums::TradeBuyOrders)
                                     : nullptr);
        }
        std::string key = amount > 1 ? "M_TRANSFER_MARKET_REGISTER_PL_BUY_INFO_SUCCESS"
                                     : "M_TRANSFER_MARKET_REGISTER_BUY_INFO_SUCCESS";
        // Only a lone order that was completed at once changes the message. Three orders that were
        // all completed keep the plural text, and a null entry keeps the text chosen above.
        if (orders.size() == 1 && orders.front() &&
            orders.front()->State == TransferMarketConstants::OrderStateCompleted)
            key = "M_TRANSFER_MARKET_BUY_POPUP_TITLE";
        const std::string message = LocalizeKey(key);
        OpenPopup(
            TransferMarketPopUpBuyCompleteConfig{.Player = action.Player,
                                                 .Grade = *result.Grade,
                                                 .Amount = amount,
                                                 .BpUsed = TransferMarketBuyHandler::BpTakenBy(orders, *result.Price),
                                                 .Waiting = TransferMarketBuyHandler::WaitingAmong(orders),
                                                 .Message = message})
            .Forget();
        Toast(message);
    } else if (result.ClosedByLpUpdate) {
        // Awaited, unlike the completion popup above, so that the navigation back happens only
        // after this notice has closed.
        co_await OpenPopup(GenericInfoPopupConfig{.PopupTitle = "$M_AGENT_PLAYERPOPUP_LPCHANGE_TITLE",
                                                  .PopupDescription = "$M_AGENT_PLAYERPOPUP_LPCHANGE_DESC",
                                                  .EnabledButtons = InfoButtons::Confirm});
        NavigateBack();
    }
}

Task<> TransferMarketFlow::HandleFailureToOpenPlayerBuyPopup(ApiError error) {
    co_await Screens().OpenPopup(GenericInfoPopupConfig::Message(ErrorFormatter::GetFormattedApiError(error)),
                                 PopupStrategy::Keep, true, true);
}

// Cancelling and listing again. Both report only what the server confirms: a toast for what it did, and the flow's
// error popup for what it refused or could not be asked.

Task<> TransferMarketFlow::OnTransferMarketCancelOrderRequested(TransferMarketCancelOrderRequestedAction action) {
    const Ref<IExpandedOrder> order = action.Order;
    const std::vector<std::string> ids = IdsOf(*order);
    // The holder frees the ids in its destructor, so each return below, the refusal for lack of
    // room included, makes the orders available again. If one of them is already in change, the
    // request ends here without a message.
    auto held = Hold(ids);
    if (!held)
        co_return;
    const OrderType type = order->Type();
    if (type == OrderType::Sell) {
        // The limit is checked for the whole group before anything is sent. With 28 players in
        // reserve and a maximum of 30, cancelling two orders passes at exactly 30, while three
        // would make 31 and are refused. Buy orders skip this check.
        const auto reserve = PlayersHandler::GetReservePlayers(*GetState<PlayersState>().ExpandedPlayers.Get());
        const auto maximum = GetStore<StaticDataState::Store>().GetGroupReserveMaxPlayers();
        if (std::ssize(reserve) + order->Count() > maximum) {
            OpenPopup(GenericInfoPopupConfig::Message("$M_TRANSFER_MARKET_SELLLIST_POPUP_CANCEL_ERRORINFO")).Forget();
            co_return;
        }
    }
    const auto change = co_await Api().CancelOrder(OrderInfosOf(*order), type);
    const std::string done = LocalizeKey("M_TRANSFER_MARKET_SELLLIST_BUTTON_CANCEL") + " " + order->Player()->Name;
    if (!change) {
        // No outcome has two meanings. If the request cannot have been carried out, it is reported
        // as an error at once; otherwise the state has to show what happened.
        if (!change.MayHaveBeenCarriedOut) {
            Dispatch(TransferMarketFlowErrorAction{CannotReachKey});
            co_return;
        }
        // One vanished order is enough for the toast: if one of three ids is gone from the list
        // when the wait ends, the cancel is reported. If none is gone, nothing more is shown.
        DoubtOutcome("M_UNCERTAIN_ACTION_CANCEL_ORDER");
        // The orders that the server no longer holds were cancelled: a cancelled order is gone from its list.
        if (co_await FindOutHowManyChanged(ids, IsGone(type)) > 0) {
            co_await AfterTheNotice();
            Toast(done);
        }
        co_return;
    }
    // A batch may succeed in part, so the two tests are independent: two successes and one failure
    // give both the toast and the error popup.
    const auto& result = change.Outcome;
    if (result->Success > 0)
        Toast(done);
    if (!result->Fail.empty()) {
        std::vector<Ref<Server::TradeFailReason>> reasons;
        for (const auto& fail : result->Fail)
            reasons.push_back(fail ? fail->Reason : nullptr);
        Dispatch(TransferMarketFlowErrorAction{FailureKeyOf(reasons)});
    }
}

Task<TransferMarketFlow::AnyAction>
TransferMarketFlow::OnTransferMarketRestartOrderRequested(TransferMarketRestartOrderRequestedAction action) {
    const Ref<IExpandedOrder> order = action.Order;
    // Only a look, not a hold: the popup may stay open for a long time, and RestartOrder takes the
    // hold once the user has confirmed. It checks again there, as another change may have begun
    // meanwhile.
    if (std::ranges::any_of(IdsOf(*order), [this](const auto& id) { return _ordersInChange.contains(id); }))
        co_return TransferMarketRestartOrderFinishedAction{};
    // A buy order goes straight to its popup, while a sell order first needs the book and the base
    // price fetched below for its price range.
    if (order->Type() == OrderType::Buy)
        co_return TransferMarketBuyRestartOrderRequestedAction{order};

    const auto reply = co_await Api().GetOrderSummary(order->SpId()).Send();
    // A failed book request ends the relisting here, before the price is asked for or a popup
    // opened.
    if (!reply.IsSuccess)
        co_return TransferMarketRestartOrderFinishedAction{};
    std::vector<Ref<Server::OrderSummary>> books;
    if (HasResources(reply))
        if (const auto found = FirstResourceOf<std::vector<Ref<Server::OrderSummary>>>(reply))
            books = *found;
    const auto summary = co_await Api().GetPlayerBasePriceSummary(order->SpId(), order->Grade(), true);
    co_return TransferMarketSellRestartOrderServerDataReceivedAction{summary, std::move(books), order};
}

Task<TransferMarketFlow::AnyAction> TransferMarketFlow::OnTransferMarketSellRestartOrderServerDataReceived(
    TransferMarketSellRestartOrderServerDataReceivedAction action) {
    // The book of the order's grade, found by its grade: the list need not hold every grade, nor in order.
    const auto& summary = action.PriceInfo;
    const auto book = std::ranges::find_if(action.OrderSummary, [&](const Ref<Server::OrderSummary>& candidate) {
        return candidate && candidate->Grade == action.RestartOrder->Grade();
    });
    // A missing summary, a missing text and a text that is not a number all end as an empty value,
    // so the single test below covers each of these gaps.
    const auto lower = summary && summary->LowerLimit ? BigInteger::TryParse(*summary->LowerLimit) : std::nullopt;
    const auto upper = summary && summary->UpperLimit ? BigInteger::TryParse(*summary->UpperLimit) : std::nullopt;
    const auto base = summary && summary->Price ? BigInteger::TryParse(*summary->Price) : std::nullopt;
    // The order of the tests matters. A null summary has already left the lower limit empty, so
    // the condition is decided before the summary is dereferenced at its end. The book iterator is
    // likewise only used after this check.
    if (book == action.OrderSummary.end() || !lower || !upper || !base || summary->IsFailed) {
        Dispatch(TransferMarketFlowErrorAction{"$M_SEVER_ERROR_MESSAGE_2"});
        co_return TransferMarketRestartOrderFailedAction{};
    }

    const BigInteger fair = TransferMarketHandler::GetFairPrice(*base, (*book)->Buy, (*book)->Sell, *lower, *upper);
    const auto result = co_await OpenPopup(TransferMarketPopUpSaleConfig{
        .Player = action.RestartOrder->Player(),
        .Grade = action.RestartOrder->Grade(),
        .PriceData = {.MinPrice = *lower, .MaxPrice = *upper, .BasePrice = *base, .FairPrice = fair},
        .ContractsCount = summary->PrevContractsCount,
        .RestartedOrder = action.RestartOrder});
    // Closing the popup in another way, or confirming it with no player to sell, ends the
    // relisting without a request. Otherwise the price of the first entry is used for the whole
    // group of orders.
    if (result.Outcome != TransferMarketPopUpSaleConfig::Outcome::Confirmed || !result.PlayersToSell ||
        result.PlayersToSell->empty())
        co_return TransferMarketRestartOrderFinishedAction{};
    co_return co_await RestartOrder(action.RestartOrder, result.PlayersToSell->front().Price);
}

Task<TransferMarketFlow::AnyAction>
TransferMarketFlow::OnTransferMarketBuyRestartOrderRequested(TransferMarketBuyRestartOrderRequestedAction action) {
    const auto result = co_await OpenPopup(TransferMarketPopUpBuyConfig{
        .Player = action.Order->Player(), .Grade = action.Order->Grade(), .RestartedOrder = action.Order});
    // Declining is answered with the cancelled action here, whereas the sell side answers with the
    // finished one. Code that listens for the end of a relisting has to handle both.
    if (!result.IsConfirmed)
        co_return TransferMarketRestartOrderCancelledAction{};
    co_return co_await RestartOrder(action.Order, result.Price ? result.Price->ToString() : std::string());
}

Task<TransferMarketFlow::AnyAction> TransferMarketFlow::RestartOrder(Ref<IExpandedOrder> order, std::string price) {
    const std::vector<std::string> ids = IdsOf(*order);
    // The hold lasts until the coroutine ends, and so also covers the time spent finding out about
    // a lost answer. A refused hold returns the failed action, so the caller still gets an end to
    // its request.
    auto held = Hold(ids);
    if (!held)
        co_return TransferMarketRestartOrderFailedAction{};
    const OrderType type = order->Type();
    // The expiry dates have to be noted before the request is sent; afterwards the state may
    // already hold the new ones, and there would be nothing left to compare with.
    const std::map<std::string, DateTime> before = HeldOrders(type);
    const auto change = co_await Api().RestartOrder(price, OrderInfosOf(*order), type);
    // Doubt is tested before the missing outcome, since a request without an answer may still have
    // been carried out and must not be reported as a plain failure.
    if (change.MayHaveBeenCarriedOut) {
        DoubtOutcome("M_UNCERTAIN_ACTION_RELIST");
        // An order listed anew expires later than it did.
        const auto isListed = [this, type, &before](const std::string& id) {
            // The state is read anew at each check. An order that expired at 10:00 before counts
            // as listed once the state says 12:00; the same date, an id that is gone, or one not
            // held before does not count.
            const auto now = HeldOrders(type);
            const auto held = now.find(id);
            const auto was = before.find(id);
            return held != now.end() && was != before.end() && held->second > was->second;
        };
        const std::int64_t listed = co_await FindOutHowManyChanged(ids, isListed);
        if (listed > 0) {
            co_await AfterTheNotice();
            Toast(LocalizeKey(TransferMarketHandler::GetRelistedNotificationKey(type, listed)));
        }
        // Only a complete relisting counts as finished. With three orders of which two were
        // listed, the toast speaks of two, yet the failed action is returned.
        if (listed == std::ssize(ids))
            co_return TransferMarketRestartOrderFinishedAction{};
        co_return TransferMarketRestartOrderFailedAction{};
    }
    if (!change) {
        Dispatch(TransferMarketFlowErrorAction{CannotReachKey});
        co_return TransferMarketRestartOrderFailedAction{};
    }
    const auto& result = change.Outcome;
    if (result->Success > 0)
        Toast(LocalizeKey(TransferMarketHandler::GetRelistedNotificationKey(type, result->Success)));
    // An answer with neither failures nor successes is not taken as done. It goes on with an empty
    // list of reasons, and the user sees the general message.
    if (result->Fail.empty() && result->Success > 0)
        co_return TransferMarketRestartOrderFinishedAction{};
    std::vector<Ref<Server::TradeFailReason>> reasons;
    for (const auto& fail : result->Fail)
        reasons.push_back(fail ? fail->Reason : nullptr);
    Dispatch(TransferMarketFlowErrorAction{FailureKeyOf(reasons)});
    co_return TransferMarketRestartOrderFailedAction{};
}

// Changes of the user's own orders whose answer may be lost.

TransferMarketFlow::OrdersHeld::OrdersHeld(std::set<std::string>& held, std::vector<std::string> ids)
    : _held(&held), _ids(std::move(ids)) {
    // The ids must not be in the set already, which Hold checks first. A second holder of the same
    // id would free it on its own end while the first is still at work. The set belongs to the
    // flow and has to outlive the holder.
    _held->insert(_ids.begin(), _ids.end());
}

// The ids are taken out of the other holder, so its destructor erases nothing. If they stayed
// there, moving a holder would free the orders while they are still in change.
TransferMarketFlow::OrdersHeld::OrdersHeld(OrdersHeld&& other) noexcept
    : _held(other._held), _ids(std::exchange(other._ids, {})) {}

TransferMarketFlow::OrdersHeld::~OrdersHeld() {
    for (const auto& id : _ids)
        _held->erase(id);
}

// All or nothing: if one of three ids is in change, the whole group is refused and none is added.
// The caller has to keep the returned holder in a variable, since dropping it frees the ids at
// once.
std::optional<TransferMarketFlow::OrdersHeld> TransferMarketFlow::Hold(std::vector<std::string> orderIds) {
    if (std::ranges::any_of(orderIds, [this](const auto& id) { return _ordersInChange.contains(id); }))
        return std::nullopt;
    return std::optional<OrdersHeld>(std::in_place, _ordersInChange, std::move(orderIds));
}

// Builds a fresh map from the server's records at each call, not from the expanded rows, which
// follow only after their cards have been made. Callers can thus compare an earlier map with a
// later one.
std::map<std::string, DateTime> TransferMarketFlow::HeldOrders(OrderType type) const {
    std::map<std::string, DateTime> held;
    const auto& market = GetState<TransferMarketState>();
    if (type == OrderType::Sell) {
        for (const auto& order : market.ServerSellOrders)
            held.emplace(order->Id, order->ExpireAt);
    } else {
        for (const auto& order : market.ServerBuyOrders)
            held.emplace(order->Id, order->ExpireAt);
    }
    return held;
}

// The returned test looks at the state each time it is called, so it follows updates that arrive
// during a wait. It keeps a pointer to the flow and must not outlive it.
std::function<bool(const std::string&)> TransferMarketFlow::IsGone(OrderType type) const {
    return [this, type](const std::string& id) { return !HeldOrders(type).contains(id); };
}

Task<std::int64_t> TransferMarketFlow::FindOutHowManyChanged(std::vector<std::string> orderIds,
                                                             std::function<bool(const std::string&)> isChanged) {
    // The ids and the test are parameters held by this coroutine, so the references captured here
    // stay valid through the wait.
    const auto changed = [&] { return std::ranges::count_if(orderIds, isChanged); };
    // The wait ends early only when every order has changed. The count is made again afterwards,
    // so a wait that ends otherwise can still return a part, such as 2 of 3.
    co_await FindOutWhetherCarriedOut([&] { return changed() == std::ssize(orderIds); }, FlowCancellationToken());
    co_return changed();
}

// Holds a report back until no info popup or modal overlay is open and no navigation is running,
// so that it does not appear along with the notice about the doubtful outcome. It waits on the
// flow's cancellation token too.
Task<> TransferMarketFlow::AfterTheNotice() {
    co_await WaitUntil(
        [] {
            return !Screens().OpenConfig<GenericInfoPopupConfig>() && !Screens().OpenConfig<ModalOverlayConfig>() &&
                   !Screens().IsNavigating();
        },
        FlowCancellationToken());
}

} // namespace VEXO::Game
