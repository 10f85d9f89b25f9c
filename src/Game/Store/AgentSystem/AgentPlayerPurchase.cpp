/*
 * Carries a purchase from the user's request to the cards in the reserve. Both paths place orders,
 * collect those that the server has completed, receive them with a second call and report back
 * through the action's callback. Because an answer can be lost after the server has acted, each
 * path notes the buy orders held beforehand and, in doubt, compares them with the state after a
 * reload. The expanded cards and orders appear in the state later than the server's records, so
 * WaitForExpansion bridges that gap with a time limit.
 */
#include "Game/Store/AgentSystem/AgentPlayerSelectPopupFlow.h"

#include "Core/UI/LoadingOverlayService.h"
#include "Engine/Base/ScopeExit.h"
#include "Engine/Tasks/Waits.h"
#include "Game/Handlers/TransferMarket/TransferMarketBuyHandler.h"
#include "Game/Localization/Localization.h"
#include "Game/Logger/Loggers.h"
#include "Game/Navigation/GenericPopups.h"
#include "Game/Navigation/TransferMarketPopups.h"
#include "Game/Navigation/TransferMarketSalePopups.h"
#include "Game/Rest/ReplyResources.h"
#include "Game/Rest/Transfer/TransferApi.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/TransferMarket/TransferMarketState.h"
#include "Game/TransferMarket/ExpandedOrders.h"
#include "Server/ErrorCodes.h"

#include <algorithm>
#include <fmt/format.h>
#include <set>
#include <utility>

// The popups' purchases: one card through the market's buy popup, or several at once, and their receipt.
namespace VEXO::Game {

using Core::ServiceLocator;
using Core::UI::WithLoadingOverlay;
using Server::ResourceEnums;

namespace {

/// The server error that the receipt of bought cards answers with a popup of its own.
constexpr auto ReceiveHandledError = Server::ErrorCodeGameServer::OVER_PLAYER_COUNT_LIMIT;

TransferApi& Api() {
    return ServiceLocator::Get<TransferApi>();
}

// A successful reply without an order yields an empty one, so the result can be dereferenced and
// the copy still counts as bought.
Ref<Server::TradeBuyOrder> GetTradeBuyOrderFromResponse(const ResourceReply& reply) {
    const auto order = ResourceOf<Server::TradeBuyOrder>(reply, ResourceEnums::TradeBuyOrders);
    return order ? order : RefOf(Server::TradeBuyOrder{});
}

GenericInfoPopupConfig Information(std::string title, std::string description) {
    auto popup = GenericInfoPopupConfig::Message(std::move(description));
    // An empty title leaves the one that Message has set.
    if (!title.empty())
        popup.PopupTitle = std::move(title);
    return popup;
}

/// The popup of a receipt that the server refused with the handled error; none for any other failure, which the
/// central handler has shown.
std::optional<GenericInfoPopupConfig> ReceiptRefusal(const ResourceReply& reply) {
    // Matches the code given to InterceptCodes at both receipts; the two must stay the same, or
    // the refusal would be shown twice or not at all.
    if (!reply.Error || !reply.Error->HasCode(ReceiveHandledError))
        return std::nullopt;
    const std::string reason = reply.Error->Reason;
    return Information({}, ServiceLocator::Get<Localization>().GetString(reason, reason));
}

/// A purchase whose answer never came may have been carried out.
bool IsInDoubt(const ResourceReply& reply) {
    return !reply.IsSuccess && reply.Error && reply.Error->MayHaveBeenCarriedOut();
}

} // namespace

void AgentPlayerSelectPopupFlow::OnAgentPlayerSelectBuyPopUpRequested(AgentPlayerSelectBuyPopUpRequestedAction action) {
    // Nobody awaits the task, so BuyPlayer catches its exceptions itself. The action is moved into
    // the coroutine, whose frame keeps it alive for the callback.
    BuyPlayer(std::move(action)).Forget();
}

void AgentPlayerSelectPopupFlow::OnAgentPlayerSelectBulkPurchaseRequested(
    AgentPlayerSelectBulkPurchaseRequestedAction action) {
    BulkPurchase(std::move(action)).Forget();
}

// Waits until the condition holds or ExpansionTimeout has passed, and tells which by asking the
// condition once more at the end. A result that turns up just as the time runs out therefore still
// counts as found.
Task<bool> AgentPlayerSelectPopupFlow::WaitForExpansion(std::function<bool()> found) const {
    // Two sources with opposite roles: the timer cancels the first to end the wait, and the end of
    // the wait cancels the second to stop the timer.
    CancellationSource timeout;
    CancellationSource timer;
    StartTimer(ExpansionTimeout, TimeBase::Game, [timeout]() mutable { timeout.Cancel(); }, timer.Token());
    const CancellationToken flow = FlowCancellationToken();
    const auto done = [found, flow, timeout] {
        // The end of the flow leaves by an exception, so that callers don't mistake it for a
        // timeout and go on.
        if (flow.IsCancellationRequested())
            throw OperationCanceled{};
        return found() || timeout.IsCancellationRequested();
    };
    co_await WithLoadingOverlay(WaitUntil(done, flow));
    timer.Cancel();
    co_return found();
}

// Buys copies of one card and hands one received card to the callback. The callback gets null when
// orders were placed but no card can be handed over, and is not called when the user backs out or
// no order came about. The steps depend on each other: buy, report the orders, receive the
// completed ones, then wait for the card to be expanded.
Task<> AgentPlayerSelectPopupFlow::BuyPlayer(AgentPlayerSelectBuyPopUpRequestedAction action) {
    // Capturing the action by reference is sound because it is a by-value parameter and lives in
    // the coroutine's frame until the end.
    const auto callBack = [&action](Ref<PlayerExpanded> card) {
        if (action.PlayerReceiveCallback)
            action.PlayerReceiveCallback(std::move(card));
    };
    try {
        const auto choice =
            co_await OpenPopup(TransferMarketPopUpBuyConfig{.Player = action.Player, .Grade = action.Grade},
                               PopupStrategy::HideAndKeepInHistory);
        if (!choice.IsConfirmed || !choice.Amount || !choice.Price)
            co_return;
        // The popup may buy at another grade than the row's: what is bought, and reported, is the popup's.
        const std::int64_t grade = choice.Grade.value_or(action.Grade);
        const std::int64_t spid = action.Player->SpId();
        // Has to be taken before the purchase is sent; afterwards the new orders could no longer
        // be told from the old ones.
        const std::set<std::string> heldBefore = GetState<TransferMarketState>().BuyOrderIds();
        // The popup has closed: the overlay keeps another row from being bought meanwhile.
        const auto replies = co_await WithLoadingOverlay(
            WhenAll(Api().BuyPlayer(grade, *choice.Price, spid, *choice.Amount, TransferOrderSource::Agent)));
        // The copies that were bought are paid for: they are reported and received even when others failed.
        std::vector<Ref<Server::TradeBuyOrder>> orders;
        for (const auto& reply : replies) {
            if (reply.IsSuccess)
                orders.push_back(GetTradeBuyOrderFromResponse(reply));
        }
        // One lost answer is enough to look at the state. With three replies of which one was
        // lost, the wait aims at three new orders of this card, because the answered ones show up
        // there too.
        if (std::ranges::any_of(replies, IsInDoubt)) {
            // The copies that the server bought all the same, whose answers were lost, come with the account's reload.
            const auto placed = [this, &heldBefore, spid] {
                return GetState<TransferMarketState>().BuyOrdersPlacedSince(heldBefore, {spid});
            };
            co_await WithLoadingOverlay(FindOutWhetherCarriedOut(
                [&] { return std::cmp_greater_equal(placed().size(), replies.size()); }, FlowCancellationToken()));
            // Replaces the list rather than adding to it, so that orders already taken from a good
            // reply are not counted twice. It may hold fewer than were asked for; what was found
            // is what gets reported.
            orders = placed();
        }
        if (orders.empty())
            co_return;
        const int count = static_cast<int>(orders.size());

        std::string key = count > 1 ? "M_TRANSFER_MARKET_REGISTER_PL_BUY_INFO_SUCCESS"
                                    : "M_TRANSFER_MARKET_REGISTER_BUY_INFO_SUCCESS";
        // Only a purchase of a single copy that completed at once gets this text. The list is
        // known not to be empty here, so front() is valid.
        if (replies.size() == 1 && orders.front()->State == TransferMarketConstants::OrderStateCompleted)
            key = "M_TRANSFER_MARKET_BUY_POPUP_TITLE";
        co_await OpenPopup(
            TransferMarketPopUpBuyCompleteConfig{.Player = action.Player,
                                                 .Grade = grade,
                                                 .Amount = count,
                                                 .BpUsed = TransferMarketBuyHandler::BpTakenBy(orders, *choice.Price),
                                                 .Waiting = TransferMarketBuyHandler::WaitingAmong(orders),
                                                 .Message = ServiceLocator::Get<Localization>().GetString(key),
                                                 .ShowInfoButton = false});

        // An order that was placed may still be waiting for a seller; only completed ones can be
        // received now.
        std::vector<std::string> completed;
        for (const auto& order : orders) {
            if (order->State == TransferMarketConstants::OrderStateCompleted)
                completed.push_back(order->Id);
        }
        if (completed.empty()) {
            Loggers::DefaultLogger.LogWarning("No ready to receive orders was found in buy api response");
            co_return callBack(nullptr);
        }

        const auto reserveCount = std::ssize(*GetState<PlayersState>().ReserveCards);
        const std::int64_t capacity = GetStore<StaticDataState::Store>().GetGroupReserveMaxPlayers();
        // Leaving here when the reserve is full also guarantees that the difference computed below
        // is positive before it is cast to an unsigned size.
        if (capacity <= reserveCount) {
            co_await OpenPopup(Information("$PLAYERCRAFT_BUTTON_MOVETOINVENTORY", "$PLAYERCRAFT_TRANSFER_GUIDEMSG03"));
            co_return callBack(nullptr);
        }
        const bool fits = reserveCount + std::ssize(completed) <= capacity;
        // Receives only as many as there is room for. With 98 cards in a reserve of 100 and 5
        // completed orders, 103 exceeds 100 and the list is cut to its first 2; the other 3 orders
        // are not part of this receipt.
        if (!fits)
            completed.resize(static_cast<std::size_t>(capacity - reserveCount));

        auto receipt = Api().ReceiveBoughtPlayer(completed);
        // Keeps this one code for ReceiptRefusal below, which needs the reply to word its popup.
        receipt.WithInterceptor(InterceptCodes(ReceiveHandledError));
        const auto received = co_await WithLoadingOverlay(receipt.Send());
        if (!received.IsSuccess) {
            Loggers::DefaultLogger.LogWarning("Failed to receive bought players");
            if (const auto refusal = ReceiptRefusal(received))
                co_await OpenPopup(*refusal);
            co_return callBack(nullptr);
        }
        // Shown only after the shortened receipt has succeeded, so a failed one is not followed by
        // a message about the cards left behind.
        if (!fits)
            co_await OpenPopup(
                Information("$M_AGENT_PLAYERPOPUP_GETPLAYER_TITLE", "$M_AGENT_PLAYERPOPUP_GETPLAYER_DESC"));

        // The receipt's records have put the new card into the server list before the call returned.
        const auto& servers = GetState<PlayersState>().ServerPlayers;
        // Searches from the back because the newest card is wanted. When several copies were
        // received, only this last one goes to the callback.
        const auto last = std::ranges::find_if(servers.rbegin(), servers.rend(), [](const Ref<Server::Player>& player) {
            return player && player->State == PlayerStates::Reserve;
        });
        if (last == servers.rend())
            co_return callBack(nullptr);
        // The id is copied because the list may change during the wait below, which would leave
        // the iterator dangling.
        const std::string id = (*last)->Id;
        // Looks the card up afresh at each call, as the state can be replaced between two checks;
        // the wait and the final callback share it.
        const auto expanded = [this, id]() -> Ref<PlayerExpanded> {
            for (const auto& card : GetState<PlayersState>().Cards())
                if (card->ServerPlayerId() == id)
                    return card;
            return nullptr;
        };
        if (!co_await WaitForExpansion([expanded] { return expanded() != nullptr; })) {
            Loggers::DefaultLogger.LogError("Timeout reached while waiting for bought player " + id +
                                            " to be expanded.");
            co_return callBack(nullptr);
        }
        callBack(expanded());
    } catch (const std::exception& error) {
        Loggers::DefaultLogger.LogError(
            fmt::format("Exception was thrown while handling agent player select buy: {}", error.what()));
        // The requester still gets an answer after an exception, so it is not left waiting for a
        // card.
        callBack(nullptr);
    }
}

// Buys up to action.Count cards that fit the filters in one request, then receives the completed
// ones together. Unlike BuyPlayer it shows no popup between purchase and receipt, and its callback
// gets a number of cards instead of a card.
Task<> AgentPlayerSelectPopupFlow::BulkPurchase(AgentPlayerSelectBulkPurchaseRequestedAction action) {
    const auto callBack = [&action](int count) {
        if (action.PlayerReceiveCallback)
            action.PlayerReceiveCallback(count);
    };
    // exchange sets the flag and returns its former value in one step, so a second request made
    // while one is running ends here without a callback.
    if (std::exchange(_isBulkPurchasing, true))
        co_return;
    // Created only after the check above, so that a rejected request does not clear the flag of
    // the running one. It clears the flag on each later way out, exceptions included.
    const ScopeExit purchased([this] { _isBulkPurchasing = false; });
    try {
        const std::set<std::string> heldBefore = GetState<TransferMarketState>().BuyOrderIds();
        const auto reply = co_await WithLoadingOverlay(Api().BulkPurchasePlayers({.Count = action.Count,
                                                                                  .PriceMax = action.PriceMax,
                                                                                  .ClassIds = action.ClassIds,
                                                                                  .GradeMin = action.GradeMin,
                                                                                  .GradeMax = action.GradeMax,
                                                                                  .OvrMin = action.OvrMin,
                                                                                  .OvrMax = action.OvrMax,
                                                                                  .SpIds = action.SpIds,
                                                                                  .Grades = action.Grades}));
        std::vector<std::string> ids;
        // The reply cannot tell what was bought, so the orders are found by comparing the state
        // with heldBefore, limited to the requested spids. The wait ends early once Count new
        // orders are there; with fewer, the completed ones among them are still received.
        if (IsInDoubt(reply)) {
            // The players that the server bought all the same, whose answer was lost, come with the account's reload.
            const std::set<std::int64_t> spids(action.SpIds.begin(), action.SpIds.end());
            const auto placed = [this, &heldBefore, &spids] {
                return GetState<TransferMarketState>().BuyOrdersPlacedSince(heldBefore, spids);
            };
            co_await WithLoadingOverlay(FindOutWhetherCarriedOut(
                [&] { return std::cmp_greater_equal(placed().size(), action.Count); }, FlowCancellationToken()));
            for (const auto& order : placed()) {
                if (order->State == TransferMarketConstants::OrderStateCompleted)
                    ids.push_back(order->Id);
            }
            if (ids.empty())
                co_return;
        } else if (!HasResources(reply)) {
            // Without orders in the reply nothing was bought, and the requester is not called
            // back.
            co_return;
        }
        for (const auto& order : ResourcesOf<Server::TradeBuyOrder>(reply, ResourceEnums::TradeBuyOrders)) {
            // Entries can be null, and orders in another state have nothing to receive yet.
            if (order.Value && order.Value->State == TransferMarketConstants::OrderStateCompleted)
                ids.push_back(order.Value->Id);
        }
        if (ids.empty()) {
            Loggers::DefaultLogger.LogWarning("No ready to receive orders was found in bulk purchase api response");
            co_return callBack(0);
        }
        // The last id stands for the whole batch: once its expanded order is there, the wait is
        // over. Orders that are not expanded by then are passed over in the loop below.
        const std::string lastId = ids.back();
        const bool arrived = co_await WaitForExpansion([this, lastId] {
            return std::ranges::any_of(GetState<TransferMarketState>().ExpandedBuyOrders,
                                       [&](const auto& order) { return order && order->Id() == lastId; });
        });
        if (!arrived) {
            Loggers::DefaultLogger.LogError("Timeout reached while waiting for bought players to be expanded.");
            co_return callBack(0);
        }
        // Both lists are filled side by side: the popup needs the expanded orders, the server call
        // their ids. Filling them in one loop makes the popup show exactly what was received.
        std::vector<Ref<BuyOrderExpanded>> completed;
        std::vector<std::string> completedIds;
        for (const auto& order : GetState<TransferMarketState>().ExpandedBuyOrders) {
            // The state holds the user's other buy orders as well, so the id must belong to this
            // purchase; the expanded order must also be completed itself.
            if (order && order->State() == OrderTransferState::Completed &&
                std::ranges::find(ids, order->Id()) != ids.end()) {
                completed.push_back(order);
                completedIds.push_back(order->Id());
            }
        }
        if (completed.empty())
            co_return callBack(0);

        auto receipt = Api().ReceiveBoughtPlayer(completedIds);
        receipt.WithInterceptor(InterceptCodes(ReceiveHandledError));
        const auto received = co_await WithLoadingOverlay(receipt.Send());
        if (!received.IsSuccess) {
            Loggers::DefaultLogger.LogWarning("Failed to receive bought players");
            if (const auto refusal = ReceiptRefusal(received))
                OpenPopup(*refusal).Forget();
            co_return;
        }
        // TotalCount is what was asked for, not what came. If 10 were requested and 7 completed,
        // the popup gets 7 orders and a total of 10, and the callback gets 7. The popup is not
        // awaited, so the callback runs while it is still open.
        OpenPopup(TransferMarketPopUpReceivePlayersConfig{.CompletedBoughtOrders = completed,
                                                          .TitleKey = "$M_AGENT_GROWTH_UX_FILTER_038",
                                                          .TotalCount = action.Count})
            .Forget();
        callBack(static_cast<int>(completed.size()));
    } catch (const std::exception& error) {
        Loggers::DefaultLogger.LogError(
            fmt::format("Exception was thrown while handling agent player select buy: {}", error.what()));
        callBack(0);
    }
}

} // namespace VEXO::Game
