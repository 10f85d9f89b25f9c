/*
 * Runs the transfer market of one account against a book of simulated traders. A buy order takes
 * its full price and a sell order marks its card as listed; an order that reaches the best counter
 * price is met at once, the others get a time in `Book::FillAt` or none. `Settle` completes the
 * orders whose time has come, and runs before a cancel or reorder looks at them. A completed order
 * stays in the book until the user collects its card or its BP, which is when a sale's fee is
 * taken. Prices, limits and trader levels come from the helpers of `Market.h`.
 */
#include "sandbox/Endpoints/Market.h"

#include "Engine/Base/Strings.h"
#include "Server/ErrorCodes.h"
#include "Server/TransferMarketRecords.h"
#include "Server/TransferOrderRecords.h"
#include "Server/TransferPriceRecords.h"
#include "sandbox/Endpoints/Cards.h"
#include "sandbox/Endpoints/FeeCoupons.h"
#include "sandbox/Endpoints/Profile.h"
#include "sandbox/Endpoints/Vip.h"
#include "sandbox/Server/Backend.h"
#include "sandbox/Server/Routes.h"
#include "sandbox/Static/Tables.h"
#include "sandbox/World/Football.h"
#include "sandbox/World/World.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <set>

namespace VEXO::Sandbox::Market {

namespace {

using Server::ResourceEnums;

// Counts from the placing or the relisting. Expiry removes nothing: the order stays in the book,
// holding its BP or its card, until it is cancelled or listed again.
constexpr auto OrderLife = 24_h;
constexpr auto ListLimitTable = "MAX_TRADELIST";

// The account's part of the market, open and completed orders alike. The BP in an open buy order
// has already left the balance, so dropping such an order without paying its price back would lose
// the money.
struct Book {
    static constexpr auto PartName = "market";

    std::vector<Server::TradeBuyOrder> Buys;
    std::vector<Server::TradeSellOrder> Sells;
    /// When the market meets each open order, if it ever does.
    OrderedMap<std::string, DateTime> FillAt;
    // Raised before each use and shared by buys and sells, so no two orders of an account get the
    // same number, even after orders are erased.
    std::int64_t LastOrderNo = 0;

    static const Schema& Keys();
};
VEXO_RECORD(Book, Key("buys", &Book::Buys), Key("sells", &Book::Sells), Key("fill_at", &Book::FillAt),
            Key("last_order_no", &Book::LastOrderNo))

std::int64_t CheckedGrade(std::int64_t grade) {
    if (grade < 1 || grade > MaxGrade())
        throw Refusal::BadRequest("INVALID_GRADE");
    return grade;
}

/// A price is a count of BP that fits 64 bits.
constexpr std::size_t LongestPrice = std::numeric_limits<std::int64_t>::digits10 + 1;

/// A price as the client writes it: decimal digits, without a sign, a blank or a leading zero. Its length is checked
/// before it is read.
std::optional<std::int64_t> TryParsePrice(std::string_view text) {
    // The longest price has 18 + 1 = 19 digits. Text of 20 digits stops here, while one of 19 that
    // is still too large for 64 bits is left to the parser. Refusing a leading zero also refuses
    // "0", so a price that passes is at least 1.
    if (text.empty() || text.size() > LongestPrice || text.front() == '0' || !Strings::IsDigits(text))
        return std::nullopt;
    return Strings::TryParseInt64(text);
}

std::int64_t ParsePrice(const std::string& text) {
    const auto price = TryParsePrice(text);
    if (!price)
        throw Refusal::BadRequest("INVALID_PRICE");
    return *price;
}

constexpr std::int64_t Completed = 1;

// Any state but `Completed` counts as open, that of an expired order too; callers that want live
// orders ask `IsExpired` as well.
bool IsOpen(const auto& order) {
    return order.State != Completed;
}

// The end is exclusive: at the very moment of `ExpireAt` the order has expired.
bool IsExpired(const auto& order, DateTime now) {
    return IsOpen(order) && order.ExpireAt <= now;
}

// Builds both sides of the book for one card and grade. An unknown card or grade gives a summary
// with no levels instead of a refusal, and a null account leaves the traders' levels alone.
Server::OrderSummary BookOf(const Account* account, std::int64_t spid, std::int64_t grade, DateTime now) {
    Server::OrderSummary summary{.Grade = grade, .Spid = spid};
    if (grade < 1 || grade > MaxGrade() || !World::FindCard(spid))
        return summary;
    auto merged = [&](bool sell) {
        PriceLevels levels = TraderLevels(spid, grade, now, sell);
        // The user's own open orders stand in the book beside the traders'.
        const auto add = [&](std::int64_t price) {
            // An order at a price the traders also hold raises that level's count, so 3 at 1000
            // become 4; any other price opens a level of 1. New levels go to the end, which is why
            // the sort comes after.
            const auto level = std::ranges::find(levels, price, &PriceLevel::Price);
            if (level == levels.end())
                levels.push_back({price, 1});
            else
                ++level->Count;
        };
        const auto addOpen = [&](const auto& orders) {
            for (const auto& order : orders)
                if (order.Spid == spid && order.Grade == grade && IsOpen(order) && !IsExpired(order, now))
                    add(order.Price);
        };
        if (account) {
            const Book& book = account->Read<Book>();
            if (sell)
                addOpen(book.Sells);
            else
                addOpen(book.Buys);
        }
        // The best price comes first on either side: the cheapest offer among the sells, the
        // highest bid among the buys.
        std::ranges::sort(levels, [&](const PriceLevel& left, const PriceLevel& right) {
            return sell ? left.Price < right.Price : left.Price > right.Price;
        });
        std::vector<Ref<Server::OrderSummaryElement>> elements;
        for (const auto& level : levels)
            elements.push_back(RefOf(Server::OrderSummaryElement{level.Price, level.Count}));
        return elements;
    };
    summary.Buy = merged(false);
    summary.Sell = merged(true);
    return summary;
}

void CheckPrice(std::int64_t spid, std::int64_t grade, std::int64_t price) {
    // Both limits are themselves allowed prices.
    const auto [lower, upper] = Limits(spid, grade);
    if (price < lower || price > upper)
        throw Refusal::BadRequest("The price lies outside the player's limits.");
}

/// Room in a body for one order that it names, with what the client sends beside the order's id.
constexpr std::size_t LongestOrderNamed = 256;

/// As many orders as the account's transfer list holds or could hold.
std::size_t MostOrdersNamed(Call& call) {
    // The larger of the two counts, because the limit can be set below what an account already
    // holds: with a limit of 30 and 45 orders in the book, all 45 may still be named. A negative
    // limit counts as 0, which also keeps the cast to an unsigned type from wrapping.
    const Book& book = call.Me().Read<Book>();
    return std::max(static_cast<std::size_t>(std::max<std::int64_t>(ListLimit(call.Host), 0)),
                    book.Buys.size() + book.Sells.size());
}

/// The request of a route that answers each order named, refused unread when its body is longer than a list of the
/// most orders that it may name.
template <class Request, class Orders>
Request OrdersRequest(Call& call, Orders Request::* orders) {
    // One order's room more than the most allowed, for what surrounds the list: at most 30 orders
    // give 31 * 256 = 7936. The limit has to be set before `Body` reads the request; the exact
    // count is checked after.
    call.LimitBody((MostOrdersNamed(call) + 1) * LongestOrderNamed);
    auto request = call.Body<Request>();
    CheckOrdersNamed(call, (request.*orders).size());
    return request;
}

void CheckCapacity(Backend& host, const Book& book, std::int64_t adding) {
    // Completed orders count too until they are collected. With a limit of 30 and 29 held, one
    // more fits and two do not.
    const auto open = std::ssize(book.Buys) + std::ssize(book.Sells);
    const std::int64_t limit = ListLimit(host);
    if (limit <= 0 || open + adding > limit)
        throw Refusal::BadRequest("The transfer list is full.");
}

// Works out when the market meets an order that found no match, and records it. `counter` is the
// best price of the other side. An order too far from it, or met only after its expiry, gets no
// time and just stands until then.
void Schedule(Backend& host, Book& book, const std::string& accountId, const std::string& orderId, DateTime from,
              std::int64_t price, std::int64_t counter, bool sell, DateTime expireAt) {
    // A relisted order may still have a time from its earlier listing, which must not outlive the
    // early returns below.
    book.FillAt.erase(orderId);
    const std::int64_t steps = StepsAway(price, counter, sell);
    if (steps > FarthestMet(counter))
        return;
    // The farther the price, the longer the wait: an order three steps away is met three times
    // `FillStep` after `from`.
    const DateTime at = from + FillStep * static_cast<double>(steps);
    if (at >= expireAt)
        return;
    // The time is kept with the account, and `Settle` goes by it alone. The timer below carries
    // only the account's id and touches no order, so when the order was cancelled in the meantime
    // the client is told to look and `Settle` finds nothing due for it.
    book.FillAt.insert_or_assign(orderId, at);
    // Tells the client that the queue holds a change for it; it asks for it with "/queue/process".
    host.After(at - host.Now(), [&host, accountId] {
        ResourceList enqueue;
        enqueue.Send(ResourceEnums::Enqueue, Json::Object{});
        host.Push(accountId, enqueue);
    });
}

// Completes a buy order. The card is not granted here but in `ReceiveBought`, when the user
// collects it.
void FillBuy(Account& account, Server::TradeBuyOrder& order, std::int64_t contractPrice, DateTime now) {
    order.State = Completed;
    order.ContractPrice = contractPrice;
    order.UpdatedAt = now;
    // Only what the deal cost stays taken; the rest of what the order held goes back.
    AddBp(account, order.Price - contractPrice);
    account.Edit<Book>().FillAt.erase(order.Id);
}

/// The card leaves with the deal, and whatever request met the order tells the client so.
void FillSell(ResourceList& list, Account& account, Server::TradeSellOrder& order, std::int64_t contractPrice,
              DateTime now) {
    // No BP is paid at this point. `ContractPrice` keeps what the deal was worth, and
    // `ReceiveSold` pays from it.
    order.State = Completed;
    order.ContractPrice = contractPrice;
    order.UpdatedAt = now;
    Cards::Remove(account, order.Pid);
    list.SendRemoval(ResourceEnums::Players, order.Pid);
    account.Edit<Book>().FillAt.erase(order.Id);
}

/// Whether the market meets the order now.
template <class Order>
bool IsDue(const Book& book, const Order& order, DateTime now) {
    // The meeting time is held against the expiry, not the present against it. An order due 3
    // hours after it was placed is therefore still met when the account is next looked at after 30
    // hours, though its 24 hours are over.
    const auto* at = book.FillAt.TryGet(order.Id);
    return IsOpen(order) && at && *at <= now && *at < order.ExpireAt;
}

/// Meets the orders whose time has come.
void Settle(ResourceList& list, Account& account, DateTime now) {
    // Asked through `Read` first, so that with nothing scheduled the book is not opened for
    // editing and `SendOrders` can go on using the saved text.
    if (account.Read<Book>().FillAt.empty())
        return;
    auto& book = account.Edit<Book>();
    // Filling an order changes its fields and erases from `FillAt`, but adds or removes nothing in
    // the two lists, so walking them stays valid. Orders met here trade at their own price, unlike
    // those matched when placed, which take the counter price.
    for (auto& order : book.Buys)
        if (IsDue(book, order, now))
            FillBuy(account, order, order.Price, now);
    for (auto& order : book.Sells)
        if (IsDue(book, order, now))
            FillSell(list, account, order, order.Price, now);
}

void SendOrders(ResourceList& list, const Account& account) {
    // As saved, while the request has not changed them; the account's own orders can be hundreds.
    const auto send = [&](ResourceEnums resource, std::string_view member, auto orders) {
        if (auto text = account.SavedTextOf<Book>(member))
            list.Send(resource, account.Encoded<Book>().Get(member), std::move(text));
        else
            list.Send(resource, account.Read<Book>().*orders);
    };
    send(ResourceEnums::TradeSellOrders, "sells", &Book::Sells);
    send(ResourceEnums::TradeBuyOrders, "buys", &Book::Buys);
}

void SendChanges(Call& call) {
    SendOrders(call, call.Me());
    SendProfile(call, call.Me());
}

// Checks, pays for and records a buy order, and meets it at once if it can. The checks come before
// the BP is taken, so a refused order costs nothing. The reference returned points into `Buys` and
// holds only until that list changes.
Server::TradeBuyOrder& PlaceBuyOrder(Call& call, std::int64_t spid, std::int64_t grade, std::int64_t price) {
    Account& me = call.Me();
    const DateTime now = call.Host.Now();
    // The card itself is not used; the call is there for its check of the id.
    CardOf(spid);
    CheckedGrade(grade);
    CheckPrice(spid, grade, price);
    CheckCapacity(call.Host, me.Read<Book>(), 1);
    // The full price leaves the balance now. `FillBuy`, `Cancel` and `Reorder` each work out what
    // goes back from the order's `Price`.
    AddBp(me, -price);

    auto& book = me.Edit<Book>();
    auto& order = book.Buys.emplace_back(Server::TradeBuyOrder{.Id = call.Host.NewId(),
                                                               .OrderNo = ++book.LastOrderNo,
                                                               .Aid = me.Id(),
                                                               .Spid = spid,
                                                               .Grade = grade,
                                                               .Price = price,
                                                               .CreatedAt = now,
                                                               .UpdatedAt = now,
                                                               .ExpireAt = now + OrderLife,
                                                               .ReorderCount = 0,
                                                               .IsNew = true,
                                                               .OrderedIp = "127.0.0.1",
                                                               .Owner = me.Owner()});
    const std::int64_t ask = BestAsk(spid, grade, now);
    // A price at or above the best offer buys at that offer: with 1200 bid and 1000 asked, the
    // deal is made at 1000 and `FillBuy` returns 200.
    if (price >= ask)
        FillBuy(me, order, std::min(price, ask), now);
    else
        Schedule(call.Host, book, me.Id(), order.Id, now, price, ask, false, order.ExpireAt);
    return order;
}

void Buy(Call& call) {
    const auto request = call.Body<Server::TransferMarketPlayerBuyRequest>();
    // Where a purchase started changes nothing: it meets the book as every buy does.
    const auto& order = PlaceBuyOrder(call, request.Spid, request.Grade, ParsePrice(request.Price));
    // The client reads this record as the one order placed, and its broker puts it into the list.
    call.SendAt(ResourceEnums::TradeBuyOrders, "$" + order.Id, Server::TradeBuyOrder(order));
    SendProfile(call, call.Me());
}

// Lists each card named, on its own: one that cannot be listed goes into `Fail` with a reason and
// the rest carry on. Only the capacity check concerns the request as a whole.
void Sell(Call& call) {
    const auto request = call.Body<Server::TransferMarketPlayerSellRequest>();
    Account& me = call.Me();
    const DateTime now = call.Host.Now();
    Server::TradeSellResult result;
    // Made once for all entries, before any card is touched, so entries that would fail later take
    // up room here too.
    CheckCapacity(call.Host, me.Read<Book>(), std::ssize(request.Players));
    for (const auto& entry : request.Players) {
        const auto fail = [&](const std::string& reason) {
            result.Fail.push_back(RefOf(Server::TradeSellResult_Fail{
                entry.PlayerId, entry.Price, RefOf(Server::TradeFailReason{Refusal::BadRequestCode, reason})}));
        };
        const auto card = Cards::Find(me, entry.PlayerId);
        // The variant that does not throw, so a badly written price fails its own entry and not
        // the whole request.
        const auto price = TryParsePrice(entry.Price);
        if (!card || !Cards::Allows(*card, Cards::Use::Sell, now) || card->Grade < 1 || !World::FindCard(card->Spid)) {
            fail("The card cannot be sold.");
            continue;
        }
        const auto [lower, upper] = Limits(card->Spid, card->Grade);
        if (!price || *price < lower || *price > upper) {
            fail("The price lies outside the player's limits.");
            continue;
        }
        // The listed state ties the card to the order; `Cancel` puts it back to `Reserve`, and a
        // deal removes the card.
        Cards::Edit(me, entry.PlayerId).State = Cards::Listed;
        auto& book = me.Edit<Book>();
        auto& order =
            book.Sells.emplace_back(Server::TradeSellOrder{.Id = call.Host.NewId(),
                                                           .OrderNo = ++book.LastOrderNo,
                                                           .Aid = me.Id(),
                                                           .Pid = card->Id,
                                                           .Spid = card->Spid,
                                                           .Grade = card->Grade,
                                                           .Price = *price,
                                                           .CreatedAt = now,
                                                           .UpdatedAt = now,
                                                           .ExpireAt = now + OrderLife,
                                                           .ReorderCount = 0,
                                                           .IsNew = true,
                                                           .IsAbuse = false,
                                                           .OrderedIp = "127.0.0.1",
                                                           .Owner = me.Owner(),
                                                           .SellType = request.SellType,
                                                           .PriceState = request.PriceType,
                                                           .ActionshotId = card->ActionshotId,
                                                           .ActionshotVersion = card->ActionshotVersion.value_or(0)});
        ++result.Success;
        const std::int64_t bid = BestBid(order.Spid, order.Grade, now);
        // Asking no more than the best bid sells at that bid: a card offered at 900 against a bid
        // of 1000 has a contract price of 1000.
        if (order.Price <= bid) {
            FillSell(call, me, order, bid, now);
        } else {
            Schedule(call.Host, book, me.Id(), order.Id, now, order.Price, bid, true, order.ExpireAt);
            // Sent only while the card is still the user's; for one sold at once, `FillSell` has
            // sent the removal.
            Cards::SendPlayer(call, *card);
        }
    }
    call.Send(ResourceEnums::TradeSellResult, result);
    // The orders alone, without the profile, as listing or selling moves no BP until the sale is
    // collected.
    SendOrders(call, me);
}

// Takes back open orders, returning the BP of a buy or the card of a sale. Expired orders can be
// cancelled as well, since they still count as open. Orders that cannot be are listed in `Fail`,
// and the others go through.
void Cancel(Call& call) {
    const auto request = OrdersRequest(call, &Server::TransferMarketCancelOrderRequest::OrderInfos);
    Account& me = call.Me();
    // An order whose time has come is a deal, which no cancel takes back.
    Settle(call, me, call.Host.Now());
    Server::TradeCancelResult result;
    for (const auto& info : request.OrderInfos) {
        auto& book = me.Edit<Book>();
        const auto fail = [&](const std::string& reason) {
            result.Fail.push_back(RefOf(Server::TradeCancelResult_Fail{
                info.OrderId, info.SpId, RefOf(Server::TradeFailReason{Refusal::BadRequestCode, reason})}));
        };
        // Any order type other than `Buy` is looked up among the sells; `Reorder` does the same.
        if (request.OrderType == static_cast<int>(OrderKind::Buy)) {
            const auto order = std::ranges::find(book.Buys, info.OrderId, &Server::TradeBuyOrder::Id);
            if (order == book.Buys.end() || !IsOpen(*order)) {
                fail("The order cannot be cancelled.");
                continue;
            }
            // Copied before the erase, which leaves the iterator invalid. The whole price goes
            // back, as nothing was spent.
            const std::int64_t locked = order->Price;
            book.FillAt.erase(order->Id);
            book.Buys.erase(order);
            AddBp(me, locked);
        } else {
            const auto order = std::ranges::find(book.Sells, info.OrderId, &Server::TradeSellOrder::Id);
            if (order == book.Sells.end() || !IsOpen(*order)) {
                fail("The order cannot be cancelled.");
                continue;
            }
            // The card's id has to outlive the erased order, because the card is released and sent
            // after it.
            const std::string cardId = order->Pid;
            book.FillAt.erase(order->Id);
            book.Sells.erase(order);
            Cards::SetState(me, cardId, Cards::Reserve);
            Cards::SendPlayer(call, *Cards::Find(me, cardId));
        }
        ++result.Success;
    }
    call.Send(ResourceEnums::TradeCancelResult, result);
    SendChanges(call);
}

// Lists one expired order again at a new price, with a fresh life and another look at the market.
// The order keeps its id, its number and its place in the book, so no capacity check is needed.
void Reorder(Call& call) {
    const auto request = call.Body<Server::TransferMarketReOrderRequest>();
    Account& me = call.Me();
    const DateTime now = call.Host.Now();
    Settle(call, me, now);
    const std::int64_t price = ParsePrice(request.Price);
    Server::TradeReorderResult result;
    const auto fail = [&](const std::string& reason) {
        result.Fail.push_back(RefOf(Server::TradeReorderResult_Fail{
            request.OrderId, request.Price, RefOf(Server::TradeFailReason{Refusal::BadRequestCode, reason})}));
    };
    auto& book = me.Edit<Book>();
    // Shared by both sides. `order` is generic because the two order types differ, and `sell`
    // tells at run time which side it is.
    const auto relist = [&](auto& order, bool sell) {
        if (!IsExpired(order, now))
            return fail("Only an expired order can be listed again.");
        CheckPrice(order.Spid, order.Grade, price);
        // Settles the difference between the BP already held and the new price: from 1000 to 1200
        // another 200 is taken, from 1000 to 800 the 200 goes back. It has to run before
        // `order.Price` is overwritten. A sale holds a card and no BP.
        if (!sell)
            AddBp(me, order.Price - price);
        order.Price = price;
        order.CreatedAt = now;
        order.UpdatedAt = now;
        order.ExpireAt = now + OrderLife;
        // An order without a count is taken as never relisted, so its first relisting gives 1.
        order.ReorderCount = order.ReorderCount.value_or(0) + 1;
        ++result.Success;
        const std::int64_t counter =
            sell ? BestBid(order.Spid, order.Grade, now) : BestAsk(order.Spid, order.Grade, now);
        // The same crossing rule as for new orders, met at the counter price: a sale at or below
        // the best bid, a purchase at or above the best offer.
        if (sell ? price <= counter : price >= counter) {
            // Decided by type at compile time, as `FillSell` and `FillBuy` each take only their
            // own order type and a plain `if` on `sell` would have to compile both calls for both
            // types.
            if constexpr (std::is_same_v<std::decay_t<decltype(order)>, Server::TradeSellOrder>)
                FillSell(call, me, order, counter, now);
            else
                FillBuy(me, order, counter, now);
        } else {
            Schedule(call.Host, book, me.Id(), order.Id, now, price, counter, sell, order.ExpireAt);
        }
    };
    if (request.OrderType == static_cast<int>(OrderKind::Buy)) {
        const auto order = std::ranges::find(book.Buys, request.OrderId, &Server::TradeBuyOrder::Id);
        if (order == book.Buys.end())
            fail("There is no such order.");
        else
            relist(*order, false);
    } else {
        const auto order = std::ranges::find(book.Sells, request.OrderId, &Server::TradeSellOrder::Id);
        if (order == book.Sells.end())
            fail("There is no such order.");
        else
            relist(*order, true);
    }
    call.Send(ResourceEnums::TradeReorderResult, result);
    SendChanges(call);
}

// Pays out completed sales and drops them from the book. Since an order is erased once paid,
// naming it twice in one request finds nothing the second time and is refused.
void ReceiveSold(Call& call) {
    const auto request = call.Body<Server::TransferMarketReceiveBpForOrderRequest>();
    Account& me = call.Me();
    // The membership is the server's to know: the level that the request names plays no part.
    const double vipCut = Vip::FeeCut(call.Host, me);
    for (const auto& wanted : request.Orders) {
        auto& book = me.Edit<Book>();
        const auto order = std::ranges::find(book.Sells, wanted.OrderId, &Server::TradeSellOrder::Id);
        if (order == book.Sells.end() || IsOpen(*order))
            throw Refusal::BadRequest("The order has not been sold.");
        // A deal without a recorded contract price counts at the order's own price.
        const std::int64_t contract = order->ContractPrice.value_or(order->Price);
        const std::int64_t fee = Fee(contract);
        const std::int64_t vip = VipDiscount(fee, vipCut);
        // Card and grade are copied because the coupon is redeemed after the order has been
        // erased.
        const std::int64_t spid = order->Spid;
        const std::int64_t grade = order->Grade;
        book.Sells.erase(order);
        // A coupon takes its share of what the membership left of the fee, so that the two never pass the fee.
        const std::int64_t coupon =
            wanted.CouponItemId ? FeeCoupons::Redeem(call, *wanted.CouponItemId, spid, grade, fee - vip) : 0;
        // Say the contract is 1000, the fee 400, the membership gives back 80 and the coupon 100:
        // the user gets 1000 - 400 + 80 + 100 = 780. The coupon was offered 320 to work on, so
        // even a full one could bring the payout no higher than 1000.
        AddBp(me, contract - fee + vip + coupon);
    }
    SendChanges(call);
}

// Shows what collecting would cost, and changes nothing. The fee and the membership's share come
// from the same calls as in `ReceiveSold`, and the two have to stay alike or the client would show
// another sum than it is paid. Coupons have no part in the preview.
void PreviewSold(Call& call) {
    const auto request = OrdersRequest(call, &Server::TransferMarketReceiveOrderPreviewRequest::Orders);
    const Book& book = call.Me().Read<Book>();
    const double vipCut = Vip::FeeCut(call.Host, call.Me());
    Server::TradePreviewOrders preview;
    for (const auto& wanted : request.Orders) {
        const auto order = std::ranges::find(book.Sells, wanted.OrderId, &Server::TradeSellOrder::Id);
        if (order == book.Sells.end() || IsOpen(*order))
            throw Refusal::BadRequest("The order has not been sold.");
        // The server's own figures: what the client thinks the deal was worth plays no part.
        const std::int64_t contract = order->ContractPrice.value_or(order->Price);
        const std::int64_t fee = Fee(contract);
        preview.Orders.push_back(RefOf(Server::TradePreviewOrder{
            .Id = order->Id,
            .Fee = fee,
            .ContractPrice = contract,
            .Discount = RefOf(Server::TradePreviewDiscount{.Vip = VipDiscount(fee, vipCut)})}));
    }
    call.SendRecord(Json::Object{{"resource", "TradePreviewOrders"}, {"body", Json(preview)}});
}

// Hands over the cards of completed buy orders. No BP moves here: the price was taken with the
// order, and any difference went back when it was met.
void ReceiveBought(Call& call) {
    const auto request = call.Body<Server::TransferMarketReceivePlayerRequest>();
    Account& me = call.Me();
    for (const auto& orderId : request.Orderids) {
        auto& book = me.Edit<Book>();
        const auto order = std::ranges::find(book.Buys, orderId, &Server::TradeBuyOrder::Id);
        if (order == book.Buys.end() || IsOpen(*order))
            throw Refusal::BadRequest("The order has not been bought.");
        // A whole copy, since the order is erased before the card is granted while its card, grade
        // and id are all needed afterwards.
        const Server::TradeBuyOrder bought = *order;
        book.Buys.erase(order);
        const auto card = Cards::Grant(
            call.Host, me, {.Spid = bought.Spid, .Grade = static_cast<int>(bought.Grade), .State = Cards::Reserve});
        Cards::SetState(me, card->Id, Cards::Reserve);
        // A loan says which order brought it, so that the club is told how long it stays.
        if (Cards::IsLoan(bought.Spid)) {
            Cards::MakeLoan(call.Host, *card);
            call.Send(ResourceEnums::Transfers, Json(Server::Transfers{.Id = card->Id, .Orderid = bought.Id}));
        }
        Cards::SendPlayer(call, *card);
    }
    SendChanges(call);
}

void SendOrderBook(Call& call) {
    const std::int64_t spid = call.NumberParam("spid");
    CardOf(spid);
    std::vector<Server::OrderSummary> books;
    // One summary for every grade, in rising order, so a grade that nobody trades still appears
    // with empty sides.
    for (std::int64_t grade = 1; grade <= MaxGrade(); ++grade)
        books.push_back(BookOf(&call.Me(), spid, grade, call.Host.Now()));
    call.Send(ResourceEnums::OrderSummaries, books);
}

/// Answers each (spid, grade) pair of the request, in the order asked. An empty request is refused, and so is one of
/// more pairs than the client asks at once, whose answer would hold everyone else.
template <class Answer>
std::vector<Answer> ForEachPair(const Call& call, const std::function<Answer(std::int64_t, std::int64_t)>& answer) {
    // Two numbers a pair, each far shorter than this.
    call.LimitBody(MostPlayersAsked * 2 * 64 + 256);
    const auto request = call.Body<Server::PlayerBasePriceRequest>();
    // The two lists belong together by position: spids 101, 101 with grades 1, 2 ask for the same
    // card at two grades. Lists of unequal length would leave a number without its partner.
    if (request.Spids.size() != request.Grades.size() || request.Spids.empty())
        throw Refusal::BadRequest("Every spid needs a grade.");
    // Counted before the first answer is worked out, so too long a request costs no more than its
    // reading.
    if (request.Spids.size() > MostPlayersAsked)
        throw Refusal::BadRequest(fmt::format("A request asks about {} cards at most.", MostPlayersAsked));
    std::vector<Answer> answers;
    for (std::size_t index = 0; index < request.Spids.size(); ++index)
        answers.push_back(answer(request.Spids[index], request.Grades[index]));
    return answers;
}

void SendBulkOrderBooks(Call& call) {
    // There is no `CardOf` check here, unlike in `SendOrderBook`: a pair with an unknown card or
    // grade comes back as an empty book, and the other pairs are still answered.
    const auto books = ForEachPair<Server::OrderSummary>(
        call, [&](std::int64_t spid, std::int64_t grade) { return BookOf(&call.Me(), spid, grade, call.Host.Now()); });
    call.Send(ResourceEnums::OrderSummaries, books);
}

void SendBasePrices(Call& call) {
    // A grade of 0 is priced as the lowest grade. A pair asked twice is answered once: the client keys the answer by
    // player and grade.
    const bool withLimits = call.Query("getlimit").has_value();
    // One unknown card refuses the whole request here. The limits are filled in only when the
    // query names "getlimit", whatever its value.
    auto summaries = ForEachPair<Server::BasePriceSummary>(call, [&](std::int64_t spid, std::int64_t grade) {
        CardOf(spid);
        Server::BasePriceSummary summary{spid, grade, std::to_string(BasePrice(spid, grade))};
        summary.PrevContractsCount = PreviousDeals(spid, grade, call.Host.Now());
        if (withLimits) {
            const auto [lower, upper] = Limits(spid, grade);
            summary.LowerLimit = std::to_string(lower);
            summary.UpperLimit = std::to_string(upper);
        }
        return summary;
    });
    std::set<std::pair<std::int64_t, std::int64_t>> answered;
    // Inserting a pair already in the set reports false, which drops the repeat and keeps the
    // first answer: (101, 1), (101, 1), (101, 2) leaves two summaries.
    std::erase_if(summaries, [&](const Server::BasePriceSummary& summary) {
        return !answered.emplace(summary.Spid, summary.Grade).second;
    });
    call.Send(ResourceEnums::BasePriceSummaries, summaries);
}

void SendOrderPrices(Call& call) {
    const Account& me = call.Me();
    const DateTime now = call.Host.Now();
    // A card is on sale when someone offers it: a trader or the user himself.
    const auto prices = ForEachPair<Server::PlayerBasePrice>(call, [&](std::int64_t spid, std::int64_t grade) {
        CardOf(spid);
        return Server::PlayerBasePrice{.Spid = spid,
                                       .Grade = grade,
                                       .Price = BasePrice(spid, grade),
                                       .Order = !BookOf(&me, spid, grade, now).Sell.empty()};
    });
    call.Send(ResourceEnums::PlayersBasePrices, prices);
}

void SettleAndSend(Call& call) {
    Settle(call, call.Me(), call.Host.Now());
    SendChanges(call);
}

/// The orders as they stand. A look meets none: the card of a sale that it met would leave the client with its answer
/// alone, which the client does not ask again for when it is lost, as it does for a change. Orders that are due are
/// met by the queue's processing, which the answer asks for.
void SendOrdersAsTheyStand(Call& call) {
    const Book& book = call.Me().Read<Book>();
    const DateTime now = call.Host.Now();
    const auto due = [&](const auto& order) { return IsDue(book, order, now); };
    // The same test that `Settle` uses, so the client is sent to the queue exactly when processing
    // it would meet something at this moment.
    if (std::ranges::any_of(book.Buys, due) || std::ranges::any_of(book.Sells, due))
        call.Send(ResourceEnums::Enqueue, Json::Object{});
    SendChanges(call);
}

const Feature feature([](Routes& routes) {
    routes.OnGetAccount(Stage::Rest, [](Call& call) {
        // After the cards: the reply takes a card that a met sale took with it out of the list it has just sent.
        Settle(call, call.Me(), call.Host.Now());
        SendOrders(call, call.Me());
    });
    routes.Post("/trade/buy", Buy);
    routes.Post("/trade/sell", Sell);
    routes.Put("/trade/cancel", Cancel);
    routes.Put("/trade/reorder", Reorder);
    routes.Get("/trade/myorders", SendOrdersAsTheyStand);
    // Answers with what changed, never with another "Enqueue", which would have the client ask again forever.
    routes.Post("/queue/process", SettleAndSend);
    routes.Put("/trade/sold", ReceiveSold);
    routes.Post("/trade/sold/preview", PreviewSold);
    routes.Put("/trade/bought", ReceiveBought);
    routes.Get("/trade/orders/{spid}", SendOrderBook);
    routes.Post("/trade/orders/bulk", SendBulkOrderBooks);
    routes.Post("/trade/baseprice", SendBasePrices);
    routes.Post("/trade/baseprice/order", SendOrderPrices);
});

} // namespace

// How many price units an order stands on the wrong side of the best counter price, rounded up; 0
// means it can be met now. With a unit of 10, a sale at 1025 against a bid of 1000 has a gap of
// 25, and (25 + 9) / 10 gives 3 steps.
std::int64_t StepsAway(std::int64_t price, std::int64_t counter, bool sell) {
    const std::int64_t gap = sell ? price - counter : counter - price;
    return gap <= 0 ? 0 : (gap + Unit(counter) - 1) / Unit(counter);
}

std::int64_t FarthestMet(std::int64_t counter) {
    // Half the lowest fee that a membership may leave of a sale at that price.
    const std::int64_t fee = Fee(counter);
    const std::int64_t lowestFee = fee - VipDiscount(fee, Vip::MostFeeCut());
    // With a fee of 400 of which a membership may give back 100, the lowest fee is 300; half of it
    // is 150, or 15 steps at a unit of 10. Buying 15 steps below a price and selling 15 above it
    // thus gains 300, no more than that fee. `FarthestFilledSteps` caps the result.
    return std::min(FarthestFilledSteps, lowestFee / 2 / Unit(counter));
}

Server::TradeBuyOrder PlaceBuy(Call& call, std::int64_t spid, std::int64_t grade, std::int64_t price) {
    // Returns the order by value, so the caller keeps it whatever later happens to the list.
    // Sending the order and the balance is left to the caller.
    return PlaceBuyOrder(call, spid, grade, price);
}

// Expired orders are counted too, as they hold their BP until cancelled or relisted. Completed
// ones are not: their price is spent.
BigInteger LockedBp(const Account& account) {
    BigInteger locked;
    for (const auto& order : account.Read<Book>().Buys)
        if (IsOpen(order))
            locked += order.Price;
    return locked;
}

std::vector<Server::TradeBuyOrder> BuyOrders(const Account& account) {
    return account.Read<Book>().Buys;
}

std::vector<Server::TradeSellOrder> SellOrders(const Account& account) {
    return account.Read<Book>().Sells;
}

std::int64_t ListLimit(Backend& host) {
    const Json& limit = Tables::Served(host, ListLimitTable)["max_tradelist"]["value"];
    // Without the entry the limit is 0, which `CheckCapacity` takes as no room at all.
    return limit.IsMissing() ? 0 : FromJson<std::int64_t>(limit);
}

void CheckOrdersNamed(Call& call, std::size_t named) {
    if (const std::size_t most = MostOrdersNamed(call); named > most)
        throw Refusal::BadRequest(fmt::format("A request names {} orders at most.", most));
}

void SetListLimit(Backend& host, std::int64_t limit) {
    // The same nesting that `ListLimit` reads; the two have to change together.
    Tables::ServeOwn(host, ListLimitTable, Json{{"max_tradelist", Json{{"value", limit}}}});
}

// Fills the book with `count` orders directly, without the steps of a request: no capacity check,
// no BP taken, no look for a match and no entry in `FillAt`, so `Settle` leaves them standing.
void OpenStandingOrders(Backend& host, Account& account, std::size_t count) {
    const DateTime now = host.Now();
    std::vector<std::string> reserve;
    // The ids of the sellable cards are gathered before any card is edited, by the same conditions
    // that `Sell` applies.
    for (const auto& card : Cards::All(account))
        if (Cards::Allows(*card, Cards::Use::Sell, now) && card->Grade >= 1 && World::FindCard(card->Spid))
            reserve.push_back(card->Id);
    auto& book = account.Edit<Book>();
    const auto& world = World::Cards();
    for (std::size_t index = 0; index < count; ++index) {
        // Even places become sells while there are cards left, and all others buys. With 10 orders
        // and 2 sellable cards, places 0 and 2 sell the first and second card, and the other 8 are
        // buys.
        const bool sell = index % 2 == 0 && index / 2 < reserve.size();
        if (sell) {
            auto& card = Cards::Edit(account, reserve[index / 2]);
            card.State = Cards::Listed;
            book.Sells.push_back(Server::TradeSellOrder{.Id = host.NewId(),
                                                        .OrderNo = ++book.LastOrderNo,
                                                        .Aid = account.Id(),
                                                        .Pid = card.Id,
                                                        .Spid = card.Spid,
                                                        .Grade = card.Grade,
                                                        .Price = Limits(card.Spid, card.Grade).second,
                                                        .CreatedAt = now,
                                                        .UpdatedAt = now,
                                                        .ExpireAt = now + OrderLife,
                                                        .ReorderCount = 0,
                                                        .IsNew = index % 10 == 0,
                                                        .IsAbuse = false,
                                                        .OrderedIp = "127.0.0.1",
                                                        .Owner = account.Owner()});
            continue;
        }
        // The multiplier scatters neighbouring places over the card list: with 10,000 cards, place
        // 1 takes card 7919 and place 3 takes 23757 % 10000 = 3757. The list must not be empty, or
        // the remainder would divide by zero.
        const std::int64_t spid = world.at(index * 7919 % world.size()).Spid;
        book.Buys.push_back(Server::TradeBuyOrder{.Id = host.NewId(),
                                                  .OrderNo = ++book.LastOrderNo,
                                                  .Aid = account.Id(),
                                                  .Spid = spid,
                                                  .Grade = 1,
                                                  .Price = Limits(spid, 1).first,
                                                  .CreatedAt = now,
                                                  .UpdatedAt = now,
                                                  .ExpireAt = now + OrderLife,
                                                  .ReorderCount = 0,
                                                  .IsNew = index % 10 == 1,
                                                  .OrderedIp = "127.0.0.1",
                                                  .Owner = account.Owner()});
    }
}

} // namespace VEXO::Sandbox::Market
