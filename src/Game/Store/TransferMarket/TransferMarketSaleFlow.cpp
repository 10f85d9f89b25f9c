// The market flow's selling side: the sale popup, the sale in batches, and collecting proceeds and bought players.

#include "Core/UI/LoadingOverlayService.h"
#include "Game/ErrorHandling/ErrorFormatter.h"
#include "Game/Handlers/Items/ItemExpanded.h"
#include "Game/Handlers/Players/PlayerRules.h"
#include "Game/Handlers/Players/PlayersHandler.h"
#include "Game/Handlers/TransferMarket/TransferMarketHandler.h"
#include "Game/Localization/Localization.h"
#include "Game/Logger/Loggers.h"
#include "Game/Navigation/GenericPopups.h"
#include "Game/Navigation/PlayerPopups.h"
#include "Game/Notifications/INotificationManager.h"
#include "Game/Rest/Club/ClubApi.h"
#include "Game/Rest/ReplyResources.h"
#include "Game/Rest/Transfer/TransferApi.h"
#include "Game/Store/Players/IntensiveTrainingReset.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/TransferMarket/MarketCards.h"
#include "Game/Store/TransferMarket/TransferMarketFlow.h"
#include "Game/Store/VipSystem/VipSystemState.h"
#include "Server/ErrorCodes.h"
#include "Server/ResourceEnums.h"
#include "Server/TransferOrderRecords.h"
#include "Server/TransferPriceRecords.h"

namespace VEXO::Game {

namespace {

using Core::ServiceLocator;
using Core::UI::WithLoadingOverlay;
using Server::ErrorCodeGameServer;
using Server::ResourceEnums;

constexpr std::size_t SaleBatchSize = 10;
constexpr auto ServerTroubleKey = "$M_SEVER_ERROR_MESSAGE_2";

TransferApi& Api() {
    return ServiceLocator::Get<TransferApi>();
}

GenericInfoPopupConfig Information(std::string description) {
    return GenericInfoPopupConfig::Message(std::move(description));
}

} // namespace

// Read anew at each use: the collecting methods ask once for the popup and again for the request,
// so a level that changes while the popup is open counts in the collection.
int TransferMarketFlow::CurrentVipLevel() const {
    return static_cast<int>(GetState<VipSystemState>().Current.VipLevel);
}

// A handler that takes its action as a parameter names the action type by its signature. The two
// that take nothing need the type spelled out as the template argument.
void TransferMarketFlow::RegisterSelling() {
    Register(&TransferMarketFlow::OnPlayerScrollItemSellButtonClicked);
    Register(&TransferMarketFlow::OnShowPlayerSellPopup);
    Register(&TransferMarketFlow::OnPlayerSellPopupClosed);
    Register(&TransferMarketFlow::OnBulkSaleProgress);
    Register(&TransferMarketFlow::OnReceiveBpPopupRequested);
    Register<TransferMarketReceiveAllBpPopupRequestedAction>(&TransferMarketFlow::OnReceiveAllBpPopupRequest);
    Register(&TransferMarketFlow::OnChooseCouponPopupRequested);
    Register<TransferMarketReceiveAllPlayersPopupRequestedAction>(&TransferMarketFlow::OnReceiveAllPlayersRequest);
    Register(&TransferMarketFlow::OnReceivePlayerRequest);
}

// The sale popup.

Task<TransferMarketFlow::AnyAction>
TransferMarketFlow::OnPlayerScrollItemSellButtonClicked(PlayerScrollItemSellButtonClickedAction action) {
    const Ref<PlayerExpanded> player = action.Player;
    // A card with the training boost passes two gates before any price is asked for: the user's
    // consent, then the reset itself. A refusal or a failed reset ends the handler without an
    // action and without a sale popup.
    if (PlayersHandler::IsPlayerHasIntensiveTrainingBoost(*player)) {
        constexpr auto reason = IntensiveMarketResetReason::TeamManagement;
        if (!(co_await OpenPopup(ClubHouseSaleTrainedPlayerPopupConfig{player, reason})).Confirm)
            co_return std::nullopt;
        if (!co_await ResetIntensiveTraining(player, reason, FlowCancellationToken()))
            co_return std::nullopt;
    }

    // The two blacklist codes are intercepted because this method answers a failure itself: the
    // error comes back in `summary.Error` and becomes the text of the question in
    // `HandleFailureToOpenPlayerSalePopup`.
    auto summary = co_await RequestOrderSummaryData(
        player, action.Grade,
        InterceptCodes(ErrorCodeGameServer::BLACKLISTED_PLAYER, ErrorCodeGameServer::BLACKLISTED_PLAYER_BY_OPTOOL));
    // Data can be missing without an error. That counts as a failure too, shown with a default
    // `ApiError`, so that `*summary.Data` below is read only when it exists.
    if (summary.Error || !summary.Data) {
        co_await HandleFailureToOpenPlayerSalePopup(player, summary.Error ? *summary.Error : ApiError{});
        co_return FailureToOpenPlayerSellPopupAction{};
    }
    // The popup opens on the card's own sale, which needs only its book, its price and then its price history. The
    // bulk tab shows its loading state until the whole reserve's books and prices are in: some 1,200 requests at 30,000
    // cards, which follow the history a few at a time (`OnShowPlayerSellPopup`).
    const bool bulkToFollow = !action.BulkSalePlayers.empty();
    // The list is parked for `OnShowPlayerSellPopup`, replacing one that an earlier popup left
    // untaken. `bulkToFollow` has to be worked out before this move, which takes the cards out of
    // the action.
    _bulkSalePlayersToAsk = std::move(action.BulkSalePlayers);
    // Raised even when no cards follow, so that bulk answers still under way for an earlier popup
    // no longer match and are dropped.
    ++_bulkSaleAsking;
    Dispatch(TradeBasePriceSummaryUpdatedForSalePopupAction{*summary.Data, bulkToFollow});
    // Not awaited, as `ShowSalePopup` ends only with the popup itself. The sale goes on in
    // `OnShowPlayerSellPopup` and `OnPlayerSellPopupClosed`, each started by its own action.
    ShowSalePopup(player, action.Grade, action.OrderSource, summary.Data->SelectedPlayerBasePriceSummary,
                  summary.Data->SelectedPlayerOrderSummaries.value_or(std::vector<Ref<Server::OrderSummary>>{}))
        .Forget();
    co_return std::nullopt;
}

Task<> TransferMarketFlow::ShowSalePopup(Ref<PlayerExpanded> player, std::int64_t grade,
                                         TransferOrderSellPlace orderSource, Ref<Server::BasePriceSummary> summary,
                                         std::vector<Ref<Server::OrderSummary>> orderSummaries) {
    // The book of the card's grade is found by its grade; a missing book or limit is a failure, not a zero price.
    const auto book = std::ranges::find_if(orderSummaries, [&](const Ref<Server::OrderSummary>& candidate) {
        return candidate && candidate->Grade == grade;
    });
    // Limits and price arrive as optional text. A null summary, an absent field and text that is
    // no number all end up as an empty optional, which the check below turns away.
    const auto lower = summary && summary->LowerLimit ? BigInteger::TryParse(*summary->LowerLimit) : std::nullopt;
    const auto upper = summary && summary->UpperLimit ? BigInteger::TryParse(*summary->UpperLimit) : std::nullopt;
    const auto base = summary && summary->Price ? BigInteger::TryParse(*summary->Price) : std::nullopt;
    // The order of the tests matters. A null summary has left `lower` empty, so the chain stops
    // before `summary->IsFailed` is read, and past this point `*book`, the limits and the price
    // can be dereferenced.
    if (book == orderSummaries.end() || !lower || !upper || !base || summary->IsFailed) {
        Dispatch(TransferMarketFlowErrorAction{ServerTroubleKey});
        co_return;
    }
    const BigInteger fair = TransferMarketHandler::GetFairPrice(*base, (*book)->Buy, (*book)->Sell, *lower, *upper);
    co_await OpenPopup(TransferMarketPopUpSaleConfig{
        .Player = player,
        .Grade = grade,
        .PriceData = {.MinPrice = *lower, .MaxPrice = *upper, .BasePrice = *base, .FairPrice = fair},
        .ContractsCount = summary->PrevContractsCount,
        .OrderSource = orderSource});
}

Task<TransferMarketFlow::AnyAction>
TransferMarketFlow::OnShowPlayerSellPopup(PlayerSellPopupScreenUpdateFinishedAction action) {
    // Taken together with the asking number before the first `co_await`, since another popup may
    // replace both during the waits. The exchange leaves an empty list, so a second report from
    // the same popup asks for no bulk prices again.
    auto players = std::exchange(_bulkSalePlayersToAsk, {});
    const int asking = _bulkSaleAsking;
    // Dispatched here and not returned, because the handler can return one action and that place
    // is kept for the bulk summaries. The graph thus gets its prices before the long run of bulk
    // requests begins.
    Dispatch(co_await RequestPlayerPriceHistory(action.Player->SpId(), action.Grade));
    if (players.empty())
        co_return std::nullopt;
    auto summaries = co_await RequestBulkSummaries(std::move(players));
    // Suppose this popup was asking 4 and another was opened meanwhile, making the count 5: the
    // summaries that arrive now belong to the old popup's cards and are dropped. The requests
    // themselves have run to their end by then.
    if (asking != _bulkSaleAsking)
        co_return std::nullopt;
    co_return BulkSaleSummariesUpdatedAction{std::move(summaries)};
}

Task<> TransferMarketFlow::HandleFailureToOpenPlayerSalePopup(Ref<PlayerExpanded> player, ApiError error) {
    // The error's own text is the question. Confirming leads on to the release of the card that
    // could not be put on sale, and any other answer ends here.
    GenericInfoPopupConfig question{.PopupDescription = ErrorFormatter::GetFormattedApiError(error),
                                    .EnabledButtons = InfoButtons::Confirm | InfoButtons::Cancel};
    // Forced, as is the list that it leads to: the answer may come while the user is on his way elsewhere, and the
    // question must not be lost to that change of screen, which it cancels.
    if (!(co_await Screens().OpenPopup(question, PopupStrategy::Keep, true, true)).IsConfirmed())
        co_return;
    co_await OfferRelease(player, true);
}

Task<> TransferMarketFlow::OfferRelease(Ref<PlayerExpanded> player, bool awaitRelease) {
    const auto alert = GetStore<StaticDataState::Store>().GetPlayerListReleaseAlertCount();
    // The question is opened only when the rule asks for it; other cards go straight to the
    // release. Declining leaves the card as it is.
    if (PlayerReleaseHandler::IsReleaseConfirmationNeeded(*player, alert) &&
        !(co_await OpenPopup(PlayerReleaseConfirmationPopupConfig{player}, PopupStrategy::HideAndKeepInHistory))
             .Confirmed)
        co_return;
    // Offered after a failure, the list is forced and holds the screen until it closes, and only its own questions open
    // over it (`PlayerReleaseFlow`). Asked for from the sale popup, it is the list of any other release, and holds
    // nothing.
    auto release =
        Screens().OpenPopup(PlayerReleasePopupConfig{player}, PopupStrategy::Keep, awaitRelease, awaitRelease);
    // The flag also decides how long the caller waits. After a failure,
    // `FailureToOpenPlayerSellPopupAction` goes out only once the release has closed; from the
    // sale popup, the handler ends at once and the release goes on by itself.
    if (awaitRelease)
        co_await std::move(release);
    else
        std::move(release).Forget();
}

Task<TransferMarketFlow::AnyAction> TransferMarketFlow::OnPlayerSellPopupClosed(PlayerSellPopupClosedAction action) {
    using Outcome = TransferMarketPopUpSaleConfig::Outcome;
    // The outcomes are tested in this order on purpose: a popup that was not shown has no outcome
    // worth reading, and a request for release is settled before `IsConfirmed` is looked at, so it
    // cannot start a sale. The release path returns no action, neither a cancelled sale nor a
    // begun one.
    if (!action.Result.PopupWasShown)
        co_return BulkSaleCancelledAction{};
    if (action.Result.Outcome == Outcome::RequestRelease) {
        // The sale popup that has just reported its result may still be closing, so the release
        // waits until navigation is free.
        co_await WaitForNavigationAvailable();
        co_await OfferRelease(action.Player, false);
        co_return std::nullopt;
    }
    // Progress 0 starts the run in `OnBulkSaleProgress`, which counts the cards already dealt
    // with.
    if (action.Result.IsConfirmed)
        co_return BulkSaleProgressAction{action.Result, action.OrderSource, 0};
    co_return BulkSaleCancelledAction{};
}

// The sale in batches of ten. A batch whose request failed is passed over, and the run goes on, but it ends as
// failed: the user has been told of the failure, and a completed sale would say that every card is on offer.

Task<TransferMarketFlow::AnyAction> TransferMarketFlow::OnBulkSaleProgress(BulkSaleProgressAction action) {
    // The run is a loop made of actions: each pass handles one batch and returns the same action
    // with a higher `Progress`, until the count reaches the number of cards. `result` refers into
    // the action, which the coroutine holds by value, so it stays valid across the waits.
    const auto& result = action.Result;
    // All three are dereferenced below. A result that lacks one ends as a failed sale before any
    // request is sent.
    if (!result.PlayersToSell || !result.OrderSellType || !result.PriceType)
        co_return BulkSaleFailedAction{};
    const auto& players = *result.PlayersToSell;
    const auto done = static_cast<std::size_t>(std::max(action.Progress, 0));
    // This is where a run ends that met no refused card. An empty list of cards arrives here on
    // its first pass and completes without a request.
    if (done >= players.size()) {
        if (action.BatchFailed)
            co_return BulkSaleFailedAction{};
        co_return BulkSaleCompletedAction{};
    }

    // With 23 cards, `Progress` 0, 10 and 20 give batches of 10, 10 and 3. The last one sets it to
    // 23, and the fourth pass ends the run.
    const auto end = std::min(players.size(), done + SaleBatchSize);
    const std::vector batch(players.begin() + static_cast<std::ptrdiff_t>(done),
                            players.begin() + static_cast<std::ptrdiff_t>(end));
    // The ids have to be noted before the request goes out. Afterwards an order placed by this
    // batch could not be told from one that was there already.
    std::set<std::string> ordersBefore;
    for (const auto& order : GetState<TransferMarketState>().ServerSellOrders)
        ordersBefore.insert(order->Id);
    const auto sold = co_await Api().SellPlayers(batch, action.OrderSource, *result.OrderSellType, *result.PriceType);
    // `Progress` moves on whether or not the batch succeeds, so its cards are not sent a second
    // time. `BatchFailed` is carried along, so one failed batch marks the whole run to its end.
    BulkSaleProgressAction next{result, action.OrderSource, static_cast<int>(end), action.BatchFailed};
    if (!sold) {
        std::vector<std::string> cardIds;
        for (const auto& card : batch)
            cardIds.push_back(card.PlayerId);
        // Left to run beside the batches that follow. Orders that those place do not disturb its
        // count, as it looks only for the cards of this batch.
        ShowWhatWasPutOnSaleAfterAll(std::move(cardIds), std::move(ordersBefore)).Forget();
        next.BatchFailed = true;
        co_return next;
    }
    // Comes before the look at the refusals, since one answer can hold both: cards put on sale are
    // announced even when others were turned down.
    TryShowPlayersSellSuccessNotification(*sold);
    if (sold->Fail.empty())
        co_return next;
    // A refusal, unlike a failed request, stops the run. If one of cards 10 to 19 out of 23 is
    // refused, the last three are not sent. The failed action follows once the popup has closed.
    co_await ShowPlayersSellExceptionPopup(sold);
    co_return BulkSaleFailedAction{};
}

Task<> TransferMarketFlow::ShowWhatWasPutOnSaleAfterAll(std::vector<std::string> cardIds,
                                                        std::set<std::string> ordersBefore) {
    // A card is on sale once at most, so that a new order of one of these cards is this batch's.
    const auto placed = [this, &cardIds, &ordersBefore] {
        // Counted afresh from the state at each call, so that the reloads are seen. The lists
        // captured by reference are the coroutine's own parameters and outlive the wait.
        std::int64_t count = 0;
        for (const auto& order : GetState<TransferMarketState>().ServerSellOrders)
            count += !ordersBefore.contains(order->Id) && std::ranges::find(cardIds, order->Pid) != cardIds.end();
        return count;
    };
    // The wait is for an order for every card of the batch. `cmp_greater_equal` compares the
    // signed count with the unsigned size without a conversion that would turn a negative value
    // into a huge one.
    co_await FindOutWhetherCarriedOut([&] { return std::cmp_greater_equal(placed(), cardIds.size()); },
                                      FlowCancellationToken());
    // Counted once more, because the wait's own result says nothing of a batch placed in part.
    // With 7 of 10 cards on sale the notice is still shown; with none, nothing is.
    TryShowPlayersSellSuccessNotification(Server::TradeSellResult{.Success = placed()});
}

void TransferMarketFlow::TryShowPlayersSellSuccessNotification(const Server::TradeSellResult& result) {
    // Callers pass their count unchecked and rely on this test to keep quiet at zero. One card has
    // a text of its own, and two or more share the plural one.
    if (result.Success <= 0)
        return;
    const auto key = result.Success == 1 ? "M_TRANSFER_MARKET_REGISTER_SELL_INFO_SUCCESS"
                                         : "M_TRANSFER_MARKET_REGISTER_PL_SELL_INFO_SUCCESS";
    ServiceLocator::Get<INotificationManager>().ShowNotification(LocalizeKey(key), true);
}

Task<> TransferMarketFlow::ShowPlayersSellExceptionPopup(Ref<Server::TradeSellResult> result) {
    // Each refused card is shown as the market has it, at the card's grade. A refusal that names no card of the user's
    // is left out of the list, not shown as someone else.
    const auto cards = GetState<PlayersState>().Cards();
    TransferMarketPopUpExceptionConfig config;
    for (const auto& fail : result->Fail) {
        if (!fail)
            continue;
        const auto card = std::ranges::find_if(
            cards, [&](const Ref<PlayerExpanded>& owned) { return owned->ServerPlayerId() == fail->Playerid; });
        // A card without its database record is passed over as well, since the market's version of
        // it is built from that record.
        if (card == cards.end() || !(*card)->DatabasePlayer) {
            Loggers::DefaultLogger.LogWarning("A refused sale names no card of the user: " + fail->Playerid);
            continue;
        }
        // Loaded one after another, so the popup lists the cards in the order of the refusals.
        const Ref<PlayerExpanded> market =
            co_await WithLoadingOverlay(DatabasePlayerToExpandedPlayer((*card)->DatabasePlayer, (*card)->Grade()));
        config.DummyPlayersDict.emplace_back(market, fail);
    }
    // When no refusal could be matched to a card, the general server message takes the place of an
    // empty popup.
    if (config.DummyPlayersDict.empty()) {
        Dispatch(TransferMarketFlowErrorAction{ServerTroubleKey});
        co_return;
    }
    // The sale popup may still be closing: a popup asked for meanwhile would be turned away.
    co_await WaitForNavigationAvailable();
    co_await OpenPopup(std::move(config));
}

// Collecting proceeds.

Task<> TransferMarketFlow::OnReceiveBpPopupRequested(TransferMarketReceiveBpPopupRequestedAction action) {
    const Ref<IExpandedOrder> order = action.Order;
    // While an order's change is under way or in doubt, a tap on it opens nothing.
    if (_ordersInChange.contains(order->Id()))
        co_return;
    const auto preview = co_await Api().GetPreviewOfSoldPlayers({{order->Id(), order->Price()}});
    // Both branches must have the same iterator type, and without a preview there is no list to
    // take one from. `decltype` does not evaluate its operand, so nothing is dereferenced there,
    // and the empty iterator goes unread because the next test looks at `preview` first.
    const auto found = preview
                           ? std::ranges::find_if(preview->Orders,
                                                  [&](const auto& entry) { return entry && entry->Id == order->Id(); })
                           : decltype(preview->Orders.end()){};
    if (!preview || found == preview->Orders.end()) {
        OpenPopup(Information("Can't retrieve preview of sold players")).Forget();
        co_return;
    }
    const auto result = co_await OpenPopup(TransferMarketPopUpReceiveBpConfig{
        .Player = order->Player(), .OrderPreview = *found, .TopVipLevel = CurrentVipLevel()});
    if (!result.IsConfirmed)
        co_return;
    co_await ReceiveSold({{result.OrderId, result.CouponId}}, CurrentVipLevel());
}

Task<> TransferMarketFlow::OnReceiveAllBpPopupRequest() {
    std::vector<Ref<SellOrderExpanded>> completed;
    // Orders in change are left out here because `Hold` takes all or none: a single held order in
    // the set would stop the collection of all the others.
    for (const auto& order : GetState<TransferMarketState>().ExpandedSellOrders)
        if (order && order->State() == OrderTransferState::Completed && !_ordersInChange.contains(order->Id()))
            completed.push_back(order);
    std::vector<Server::TransferMarketReceiveOrderPreviewRequestData> request;
    for (const auto& order : completed)
        request.push_back({order->Id(), order->Price()});
    const auto preview = co_await Api().GetPreviewOfSoldPlayers(request);
    if (!preview || preview->Orders.empty()) {
        OpenPopup(Information("Can't retrieve preview of sold players")).Forget();
        co_return;
    }

    // An order that the preview does not price cannot be shown with its fee, so it waits for the next collection.
    TransferMarketPopUpReceiveAllBpConfig config;
    // Going through the completed orders, and not through the reply, keeps the list's order, gives
    // each row its player and ignores entries for orders that were not asked about.
    for (const auto& order : completed) {
        const auto found =
            std::ranges::find_if(preview->Orders, [&](const auto& entry) { return entry && entry->Id == order->Id(); });
        if (found != preview->Orders.end())
            config.CompletedSaleOrders.emplace_back(*found, order->Player());
    }
    if (config.CompletedSaleOrders.empty()) {
        OpenPopup(Information("Can't retrieve preview of sold players")).Forget();
        co_return;
    }
    const auto result = co_await OpenPopup(std::move(config));
    // A confirmation that names no order is treated like a cancelled popup: no request goes out.
    if (!result.IsConfirmed || result.Data.empty())
        co_return;
    co_await ReceiveSold(result.Data, CurrentVipLevel());
}

Task<> TransferMarketFlow::ReceiveSold(std::vector<Server::TransferMarketReceiveBpOrderData> orders, int vipLevel) {
    std::vector<std::string> ids;
    for (const auto& order : orders)
        ids.push_back(order.OrderId);
    // `held` lives in the coroutine's frame, so its destructor lets the orders go on every way
    // out, after an error as well as after success. An order that became held while the popup was
    // open ends the collection here.
    auto held = Hold(ids);
    if (!held)
        co_return;
    auto request = Api().ReceiveSold(orders, vipLevel, false);
    // Intercepted because `ProcessReceiveBpResponse` has a popup of its own for an expired coupon.
    request.WithInterceptor(InterceptCodes(ErrorCodeGameServer::ITEM_IS_EXPIRED));
    const auto reply = co_await WithLoadingOverlay(request.Send());
    // The answer brings the balance, the coupons and the orders, as the reloads do: after a lost one the orders stay
    // held until those tell, so that proceeds collected already are not asked for again.
    if (reply.Error && reply.Error->MayHaveBeenCarriedOut()) {
        // The number found is not needed; the wait is. Without the `co_await` the method would
        // return at once and `held` would release the orders while their fate is still open.
        co_await FindOutHowManyChanged(ids, IsGone(OrderType::Sell));
        co_return;
    }
    // Not awaited, so that the orders are released now and not when the user closes the popup. The
    // reply is taken by value, since this coroutine's own may be gone by then.
    ProcessReceiveBpResponse(reply).Forget();
}

Task<> TransferMarketFlow::ProcessReceiveBpResponse(ApiResult<> reply) {
    // Success, a failure without an error and every other error code end here; the popup below is
    // for the expired coupon alone.
    if (reply.IsSuccess || !reply.Error || !reply.Error->HasCode(ErrorCodeGameServer::ITEM_IS_EXPIRED))
        co_return;
    co_await OpenPopup(GenericInfoPopupConfig{.PopupTitle = "$M_TRANSFER_FEE_COUPON_EXPIRED_TITLE",
                                              .PopupDescription = "$M_TRANSFER_FEE_COUPON_EXPIRED_DESC",
                                              .EnabledButtons = InfoButtons::Confirm});
}

Task<> TransferMarketFlow::OnChooseCouponPopupRequested(TransferMarketChooseCouponRequestedAction action) {
    std::vector<std::int64_t> codes;
    for (const auto& coupon : action.Coupons)
        codes.push_back(coupon->ItemCode());
    const auto preview = co_await Api().GetPreviewCoupon(action.VipLvl, action.OrderId, action.Price, codes);
    // One order was asked about, so only the front entry of the reply is read. A null entry there
    // counts as no preview.
    if (!preview || preview->Orders.empty() || !preview->Orders.front()) {
        OpenPopup(Information("Can't retrieve preview coupon")).Forget();
        co_return;
    }
    const auto& first = preview->Orders.front();
    // An order without a discount record gives an empty list, which then fails the comparison of
    // counts below if any coupon was asked about.
    const std::vector<Ref<Server::TradePreviewCoupon>> discounts =
        first->Discount ? first->Discount->Coupons : std::vector<Ref<Server::TradePreviewCoupon>>{};
    // The reply must hold one discount for each coupon. With 3 asked about and 2 returned, the
    // user reads both numbers and the choice is not opened.
    if (discounts.size() != action.Coupons.size()) {
        OpenPopup(Information(Localize("Requested {0} coupons, but received {1}",
                                       {std::to_string(action.Coupons.size()), std::to_string(discounts.size())})))
            .Forget();
        co_return;
    }

    // A coupon whose code the reply does not price is not offered: its discount is not known.
    std::vector<Ref<TransferMarketSelectCouponItemData>> rows;
    // Matched by item code and not by position, as equal counts do not prove equal order. Two
    // coupons of the same code both find the same discount.
    for (const auto& coupon : action.Coupons) {
        const auto priced = std::ranges::find_if(
            discounts, [&](const auto& discount) { return discount && discount->Itemcode == coupon->ItemCode(); });
        if (priced == discounts.end())
            continue;
        // The caller's counter, when there is one, takes precedence over the coupon's own count.
        rows.push_back(RefOf(TransferMarketSelectCouponItemData{
            .CouponItem = coupon,
            .Count = action.CouponCounter ? action.CouponCounter(*coupon) : coupon->Count(),
            .Discount = (*priced)->Value}));
    }
    // The largest discount comes first. The stable sort keeps coupons of equal discount in the
    // order in which the action brought them.
    std::ranges::stable_sort(rows, [](const auto& a, const auto& b) { return a->Discount > b->Discount; });
    OpenPopup(TransferMarketSelectCouponHalfPopupConfig{.Coupons = std::move(rows),
                                                        .ApplyCouponHandler = action.CouponApplyHandler,
                                                        .SelectedCouponItemId = action.SelectedCouponItemId})
        .Forget();
}

// Collecting bought players.

Task<std::optional<std::vector<Ref<BuyOrderExpanded>>>>
TransferMarketFlow::ReceiveBoughtPlayers(std::vector<Ref<BuyOrderExpanded>> orders) {
    std::vector<std::string> ids;
    for (const auto& order : orders)
        ids.push_back(order->Id());
    auto held = Hold(ids);
    // An empty optional tells the callers to show nothing, which is the right end for a second tap
    // while the first collection is under way.
    if (!held)
        co_return std::nullopt;
    auto request = Api().ReceiveBoughtPlayer(ids);
    // Intercepted because the full-squad refusal gets its own popup below, with the server's
    // reason as its text.
    request.WithInterceptor(InterceptCodes(ErrorCodeGameServer::OVER_PLAYER_COUNT_LIMIT));
    const auto reply = co_await WithLoadingOverlay(request.Send());
    if (!reply.IsSuccess) {
        Loggers::DefaultLogger.LogWarning("Failed to receive bought players");
        if (reply.Error && reply.Error->HasCode(ErrorCodeGameServer::OVER_PLAYER_COUNT_LIMIT)) {
            const std::string reason = reply.Error->Reason;
            auto popup = Information(ServiceLocator::Get<Localization>().GetString(reason, reason));
            OpenPopup(std::move(popup)).Forget();
        }
        // Awaited, so that the orders stay held until the reloads have told their fate. The list
        // may be moved away, as this path no longer reads it.
        if (reply.Error && reply.Error->MayHaveBeenCarriedOut())
            co_await ShowWhatWasReceivedAfterAll(std::move(orders));
        co_return std::nullopt;
    }
    // An empty list here is a success in which the reply named no transfer. The callers tell it
    // apart from the empty optional of a failure and go on to show the cards.
    co_return GetTransferredPlayers(reply, orders);
}

Task<> TransferMarketFlow::ShowWhatWasReceivedAfterAll(std::vector<Ref<BuyOrderExpanded>> orders) {
    std::vector<std::string> ids;
    for (const auto& order : orders)
        ids.push_back(order->Id());
    // The same call that waits for the reloads also gives the count; with no order gone there is
    // nothing to show.
    if (co_await FindOutHowManyChanged(ids, IsGone(OrderType::Buy)) == 0)
        co_return;
    // Which of them came on loan only the answer said: every card received is shown as one bought outright.
    const auto isGone = IsGone(OrderType::Buy);
    // Orders that the server still holds are dropped, so if 3 of 5 were collected, the popup shows
    // those 3.
    std::erase_if(orders, [&](const Ref<BuyOrderExpanded>& order) { return !isGone(order->Id()); });
    co_await AfterTheNotice();
    OpenPopup(TransferMarketPopUpReceivePlayersConfig{.CompletedBoughtOrders = std::move(orders)}).Forget();
}

std::vector<Ref<BuyOrderExpanded>>
TransferMarketFlow::GetTransferredPlayers(const ResourceReply& reply,
                                          const std::vector<Ref<BuyOrderExpanded>>& orders) {
    if (!HasResources(reply))
        return {};
    using Core::ResourceSerializer;
    std::vector<std::string> transfers;
    // Records of other types are skipped, and so is a transfer whose body cannot be read; its
    // order then counts as not transferred.
    ReadResources(reply, [&](const std::vector<Json>& records) {
        for (const Json& record : records)
            if (ResourceSerializer::IsResourceOfGivenType(ResourceEnums::Transfers, record))
                if (const auto body = ResourceSerializer::DeserializeResourceBody<Server::Transfers>(record))
                    transfers.push_back(body->Orderid);
    });
    // Since the loop runs over the given orders, an id that the reply names twice adds its order
    // once, and an id that is not in the list adds nothing.
    std::vector<Ref<BuyOrderExpanded>> transferred;
    for (const auto& order : orders)
        if (std::ranges::find(transfers, order->Id()) != transfers.end())
            transferred.push_back(order);
    return transferred;
}

Task<> TransferMarketFlow::OnReceiveAllPlayersRequest() {
    std::vector<Ref<BuyOrderExpanded>> completed;
    for (const auto& order : GetState<TransferMarketState>().ExpandedBuyOrders)
        if (order && order->State() == OrderTransferState::Completed)
            completed.push_back(order);
    // The list is passed as a copy, because what was not transferred is worked out from it below.
    const auto transferred = co_await ReceiveBoughtPlayers(completed);
    if (!transferred)
        co_return;
    // Awaited, so that the popup for the remaining cards opens after this one has closed. With 5
    // orders of which 2 were transferred, the first shows 2 and the second 3.
    if (!transferred->empty())
        co_await OpenPopup(TransferMarketPopUpBuyTimeLimitedPlayerConfig{*transferred});
    std::vector<Ref<BuyOrderExpanded>> rest;
    // Comparing the references is enough, as `GetTransferredPlayers` hands back the very ones that
    // it was given.
    for (const auto& order : completed)
        if (std::ranges::find(*transferred, order) == transferred->end())
            rest.push_back(order);
    if (!rest.empty())
        OpenPopup(TransferMarketPopUpReceivePlayersConfig{.CompletedBoughtOrders = std::move(rest)}).Forget();
}

Task<> TransferMarketFlow::OnReceivePlayerRequest(TransferMarketReceivePlayersPopupRequestedAction action) {
    std::vector<Ref<BuyOrderExpanded>> orders;
    // The action and the connected orders carry the general order type. The cast gives null for
    // anything but a buy order, which is then left out.
    const auto add = [&](const Ref<IExpandedOrder>& order) {
        if (auto buy = std::dynamic_pointer_cast<BuyOrderExpanded>(order.Shared()))
            orders.push_back(Ref<BuyOrderExpanded>(std::move(buy)));
    };
    add(action.Order);
    for (const auto& connected : action.Order->ConnectedOrders())
        add(connected);
    // Passed as a copy, since the popup for cards received still needs the whole list afterwards.
    const auto transferred = co_await ReceiveBoughtPlayers(orders);
    if (!transferred)
        co_return;
    if (!transferred->empty())
        OpenPopup(TransferMarketPopUpBuyTimeLimitedPlayerConfig{*transferred}).Forget();
    else if (!orders.empty())
        OpenPopup(TransferMarketPopUpReceivePlayersConfig{.CompletedBoughtOrders = std::move(orders)}).Forget();
}

} // namespace VEXO::Game
