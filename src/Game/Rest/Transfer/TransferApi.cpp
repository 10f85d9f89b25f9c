#include "Game/Rest/Transfer/TransferApi.h"

#include "Engine/Base/Errors.h"
#include "Engine/Base/ScopeExit.h"
#include "Engine/Base/Strings.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Tasks/WorkerPool.h"
#include "Game/Logger/Loggers.h"
#include "Game/Rest/ReplyResources.h"

#include <algorithm>
#include <unordered_map>

namespace VEXO::Game {
namespace {

using Numbers = std::vector<std::int64_t>;
using Server::ResourceEnums;

/// The most cards that one request may ask about.
constexpr std::size_t SearchLimit = 50;

Numbers BatchAt(const Numbers& numbers, std::size_t offset) {
    const auto at = [&](std::size_t index) { return numbers.begin() + std::min(index, numbers.size()); };
    return {at(offset), at(offset + SearchLimit)};
}

std::vector<Server::PlayerBasePriceRequest> InBatches(const Numbers& spIds, const Numbers& grades) {
    std::vector<Server::PlayerBasePriceRequest> batches;
    for (std::size_t offset = 0; offset < spIds.size(); offset += SearchLimit)
        batches.push_back({.Grades = BatchAt(grades, offset), .Spids = BatchAt(spIds, offset)});
    return batches;
}

/// A list of cards as the server is asked about it: each (spid, grade) pair once, in the order first named, since its
/// answers are the pair's whichever copy of the card asks. A reserve holds many copies of a card.
struct DistinctPairs {
    Numbers Spids;
    Numbers Grades;
    /// For each card of the list, the index of its pair.
    std::vector<std::size_t> PairOfCard;

    std::vector<Server::PlayerBasePriceRequest> Batches() const { return InBatches(Spids, Grades); }
};

DistinctPairs DistinctPairsOf(const Numbers& spIds, const Numbers& grades) {
    if (spIds.size() != grades.size())
        throw ArgumentError("Each spid wants a grade of its own.");
    struct PairHash {
        std::size_t operator()(const std::pair<std::int64_t, std::int64_t>& pair) const {
            return std::hash<std::int64_t>{}(pair.first * 31 + pair.second);
        }
    };
    std::unordered_map<std::pair<std::int64_t, std::int64_t>, std::size_t, PairHash> indexOf;
    indexOf.reserve(spIds.size());
    DistinctPairs pairs;
    pairs.PairOfCard.reserve(spIds.size());
    for (std::size_t card = 0; card < spIds.size(); ++card) {
        const auto [found, isNew] = indexOf.try_emplace({spIds[card], grades[card]}, pairs.Spids.size());
        if (isNew) {
            pairs.Spids.push_back(spIds[card]);
            pairs.Grades.push_back(grades[card]);
        }
        pairs.PairOfCard.push_back(found->second);
    }
    return pairs;
}

/// The record that a batch gives each of its pairs. The server answers the pairs in the order asked; a shorter or
/// reordered answer is matched by spid and grade, and a pair that it does not name has none.
template <class Record>
std::vector<Ref<Record>> ForEachPair(const Server::PlayerBasePriceRequest& batch,
                                     const std::vector<Ref<Record>>& records) {
    const auto isOf = [&](const Ref<Record>& record, std::size_t pair) {
        return record && record->Spid == batch.Spids[pair] && record->Grade == batch.Grades[pair];
    };
    std::vector<Ref<Record>> answers(batch.Spids.size());
    for (std::size_t pair = 0; pair < answers.size(); ++pair) {
        if (pair < records.size() && isOf(records[pair], pair)) {
            answers[pair] = records[pair];
            continue;
        }
        const auto found = std::ranges::find_if(records, [&](const Ref<Record>& record) { return isOf(record, pair); });
        if (found != records.end())
            answers[pair] = *found;
        else if (records.size() == answers.size())
            answers[pair] = records[pair]; // One for each pair, in order, that does not name its pair.
    }
    return answers;
}

/// Gives each card of the list its pair's answer, in the list's order; a card whose pair has none is left out.
template <class Record>
std::vector<Ref<Record>> ForEachCard(const DistinctPairs& pairs, const std::vector<Ref<Record>>& answerOfPair) {
    std::vector<Ref<Record>> answers;
    answers.reserve(pairs.PairOfCard.size());
    for (const std::size_t pair : pairs.PairOfCard)
        if (answerOfPair[pair])
            answers.push_back(answerOfPair[pair]);
    return answers;
}

/// How many lookups of one call are out at a time: one fewer than the HTTP layer runs to one host at once, so that the
/// rest of the game, its pictures among it, does not wait behind them. The server then has the next batch while the
/// client takes in the last reply, and a call of hundreds of batches waits for a few dozen round trips instead of one
/// each.
constexpr std::size_t LookupsInFlight = 5;

template <class Answer>
using ReplyReader = std::function<Answer(const ResourceReply& reply, std::size_t index)>;

template <class Answer>
struct Lookups {
    std::vector<Core::Rest::RestRequest> Requests;
    ReplyReader<Answer> Read;
    std::vector<std::optional<Task<Answer>>> Answers;
    std::size_t Next = 0;
};

/// Reads the reply of one lookup on a worker, and frees it there. `exchanged` ends once its exchange has, or once it
/// has ended without one.
template <class Answer>
Task<Answer> ReadLookup(ReplyReader<Answer> read, ApiTask<Server::ExtendedBaseResponse> replied, std::size_t index,
                        CompletionSource<> exchanged) {
    const ScopeExit ended([exchanged] { exchanged.TrySetResult(); });
    auto reply = co_await std::move(replied);
    exchanged.TrySetResult();
    co_return co_await RunOnWorker([read = std::move(read), reply = std::move(reply), index]() mutable {
        const ResourceReply held = std::move(reply);
        return read(held, index);
    });
}

/// Sends the lookups that are left, one after another, until none is. The next goes as soon as the exchange of the one
/// before has ended, so that the server has it while the client still reads and hands on that reply.
template <class Answer>
Task<> SendInTurn(std::shared_ptr<Lookups<Answer>> lookups) {
    while (lookups->Next < lookups->Requests.size()) {
        const std::size_t index = lookups->Next++;
        const CompletionSource<> exchanged;
        auto& request = lookups->Requests[index];
        request.WhenExchanged([exchanged](HttpResponse::Outcome) { exchanged.TrySetResult(); });
        lookups->Answers[index] =
            ReadLookup(lookups->Read, GetResult<Server::ExtendedBaseResponse>(request), index, exchanged);
        co_await exchanged.GetTask();
    }
}

template <class Answer>
Task<std::vector<Answer>> SendOverlapped(std::shared_ptr<Lookups<Answer>> lookups) {
    std::vector<Task<>> lanes;
    for (std::size_t lane = 0; lane < std::min(LookupsInFlight, lookups->Requests.size()); ++lane)
        lanes.push_back(SendInTurn(lookups));
    co_await WhenAll(std::move(lanes));
    std::vector<Answer> answers;
    answers.reserve(lookups->Answers.size());
    for (auto& answer : lookups->Answers)
        answers.push_back(co_await std::move(*answer));
    co_return answers;
}

/// Posts each body as a request of its own, `LookupsInFlight` at a time, and gives what `read` made of each reply, in
/// the order of the bodies. `read` runs on a worker as each reply comes, and the reply's parsed tree is freed there:
/// a call of hundreds of batches holds their records, not their trees. They are reads, so they go on the immediate
/// channel: on the queued one each would wait for the one before. All are prepared at once, so that a logout meanwhile
/// cancels the ones not yet sent too.
template <class Answer, class Body>
Task<std::vector<Answer>> PostAll(Core::Rest::RestProvider& provider, const RestPath& path,
                                  const std::vector<Body>& bodies, ReplyReader<Answer> read,
                                  ErrorHandlingConfig errorHandling = {}) {
    auto lookups = std::make_shared<Lookups<Answer>>();
    for (const Body& body : bodies)
        lookups->Requests.push_back(provider.SendPostAsync(path, body).WithErrorHandling(errorHandling).AsLookup());
    lookups->Read = std::move(read);
    lookups->Answers.resize(bodies.size());
    return SendOverlapped(std::move(lookups));
}

template <class T>
void Append(std::vector<T>& list, const std::vector<T>& more) {
    list.insert(list.end(), more.begin(), more.end());
}

RestPath WithLimits(RestPath path, bool isLimitNeeded) {
    return isLimitNeeded ? path.Query("getlimit", true) : path;
}

void AddRange(RestPath& path, const std::string& key, std::optional<std::int64_t> min,
              std::optional<std::int64_t> max) {
    if (min && max)
        path.Query(key + "_min", min).Query(key + "_max", max);
    else
        path.Query(key, min ? min : max);
}

RestPath PathOf(const PlayerPriceQuery& query) {
    RestPath path = Path("/trade/orders").Query("lpver", query.LivePerformanceVersion);
    if (!query.ClassIds.empty()) {
        // The commas travel as they are.
        path = RestPath::Verbatim(path.Query("classids", "").Text() + Strings::Join(query.ClassIds, ","));
    }
    AddRange(path, "grade", query.GradeMin, query.GradeMax);
    AddRange(path, "ovr", query.OvrMin, query.OvrMax);
    if (query.Offset)
        path.Query("offset", query.Offset).Query("limit", query.Limit);
    return path;
}

Ref<Server::TradeReorderResult_Fail> FailureOf(const Server::TransferMarketOrderInfo& order, const std::string& price,
                                               const ResourceReply& reply) {
    const auto reason =
        reply.Error ? Server::TradeFailReason{reply.Error->Code, reply.Error->Message} : Server::TradeFailReason{};
    return RefOf(Server::TradeReorderResult_Fail{order.OrderId, price, RefOf(reason)});
}

} // namespace

template <class Price>
Task<TransferApi::Prices<Price>> TransferApi::GetPricesInBatches(RestPath path, std::vector<std::int64_t> spIds,
                                                                 std::vector<std::int64_t> grades,
                                                                 Server::ResourceEnums resource, Price placeholder) {
    auto pairs = std::make_shared<const DistinctPairs>(DistinctPairsOf(spIds, grades));
    const auto batches = std::make_shared<const std::vector<Server::PlayerBasePriceRequest>>(pairs->Batches());
    // Each batch's prices for its pairs; none when its records lack them, which leaves the whole list without any.
    using Answer = std::optional<std::vector<Ref<Price>>>;
    const ReplyReader<Answer> read = [path, batches, resource, placeholder](const ResourceReply& reply,
                                                                            std::size_t index) mutable -> Answer {
        const auto& batch = (*batches)[index];
        if (HasResources(reply)) {
            const auto found = ResourceOf<std::vector<Ref<Price>>>(reply, resource);
            if (!found || found->empty())
                return std::nullopt;
            return ForEachPair(batch, *found);
        }
        Loggers::DefaultLogger.LogError(
            fmt::format("Server API call failure. [request]={}, [reason]={}", path.Text(), reply.GetErrorReason()));
        std::vector<Ref<Price>> placeholders;
        for (std::size_t pair = 0; pair < batch.Spids.size(); ++pair) {
            placeholder.Spid = batch.Spids[pair];
            placeholder.Grade = batch.Grades[pair];
            placeholders.push_back(RefOf(placeholder));
        }
        return placeholders;
    };
    auto answers = co_await PostAll(Provider(), path, *batches, read, ErrorHandlingConfig::SuppressServer());
    co_return co_await RunOnWorker([pairs, answers = std::move(answers)]() mutable -> Prices<Price> {
        const auto answered = std::move(answers);
        std::vector<Ref<Price>> answerOfPair;
        answerOfPair.reserve(pairs->Spids.size());
        for (const auto& answer : answered) {
            if (!answer)
                return std::nullopt;
            Append(answerOfPair, *answer);
        }
        return ForEachCard(*pairs, answerOfPair);
    });
}

ApiTask<> TransferApi::SetFavoritePlayer(std::int64_t spId, std::int64_t grade) {
    return GetResult(Provider()
                         .PushPutAsync(Path("/trade/favorite/{}/?grade={}", spId, grade))
                         .WithErrorHandling(ErrorHandlingConfig::SuppressAll()));
}

ApiTask<> TransferApi::RemoveFavoritePlayer(std::int64_t spId, std::int64_t grade) {
    return GetResult(Provider()
                         .PushDeleteAsync(Path("/trade/favorite/{}/?grade={}", spId, grade))
                         .WithErrorHandling(ErrorHandlingConfig::SuppressAll()));
}

ApiTask<> TransferApi::GetPopularTradeItems() {
    return GetResult(Provider().PushGetAsync("/trade/popular"));
}

Task<> TransferApi::GetDailyBasePriceInfo() {
    co_await Provider().PushGetAsync("/trade/daily/baseprice/info").Send();
}

Task<TransferApi::Prices<Server::DailyBasePrice>>
TransferApi::GetPlayerYesterdayBasePrices(std::vector<std::int64_t> spIds,
                                          std::function<std::int64_t(std::int64_t)> yesterdayPriceGetter,
                                          Ref<Server::DailyBasePriceInfo> dailyBasePriceInfo) {
    std::vector<Ref<Server::DailyBasePrice>> prices;
    for (const auto spId : spIds) {
        if (const auto price = yesterdayPriceGetter(spId); price >= 0)
            prices.push_back(RefOf(Server::DailyBasePrice{spId, price}));
    }
    if (prices.size() == spIds.size())
        co_return prices;

    std::vector<Server::YesterdayBasePricesRequest> batches;
    for (std::size_t offset = 0; offset < spIds.size(); offset += SearchLimit)
        batches.push_back({dailyBasePriceInfo, BatchAt(spIds, offset)});
    prices.clear();
    using Answer = Prices<Server::DailyBasePrice>;
    const ReplyReader<Answer> read = [](const ResourceReply& reply, std::size_t) -> Answer {
        const auto found = ResourceOf<std::vector<Ref<Server::DailyBasePrice>>>(reply, ResourceEnums::DailyBasePrices);
        return found && !found->empty() ? std::optional(*found) : std::nullopt;
    };
    for (const auto& answer : co_await PostAll(Provider(), "/trade/daily/baseprice", batches, read)) {
        if (!answer)
            co_return std::nullopt;
        Append(prices, *answer);
    }
    co_return prices;
}

Task<Ref<Server::TradeBasePriceHistories>> TransferApi::GetPlayerPriceHistory(std::int64_t spid, std::int64_t grade) {
    const RestPath path = Path("/trade/daily/price/history/{}/{}", spid, grade);
    return GetFirstResource<Server::TradeBasePriceHistories>(
        Provider().PushGetAsync(path).WithErrorHandling(ErrorHandlingConfig::SuppressAll()));
}

Task<TransferApi::Prices<Server::PlayerBasePrice>> TransferApi::GetPlayerPrices(PlayerPriceQuery query) {
    const auto reply = co_await GetResult<Server::ExtendedBaseResponse>(Provider().PushGetAsync(PathOf(query)));
    const auto prices = ResourceOf<std::vector<Ref<Server::PlayerBasePrice>>>(reply, ResourceEnums::PlayersBasePrices);
    co_return prices && !prices->empty() ? std::optional(*prices) : std::nullopt;
}

Task<Ref<Server::BasePriceSummary>> TransferApi::GetPlayerBasePriceSummary(std::int64_t spId, std::int64_t grade,
                                                                           bool isLimitNeeded) {
    const Server::PlayerBasePriceRequest body{.Grades = {grade}, .Spids = {spId}};
    auto request = Provider().PushPostAsync(WithLimits("/trade/baseprice", isLimitNeeded), body).AsRead();
    const auto summaries = co_await GetFirstResource<std::vector<Ref<Server::BasePriceSummary>>>(
        request.WithErrorHandling(ErrorHandlingConfig::SuppressServer()));
    co_return summaries && !summaries->empty() ? summaries->front() : nullptr;
}

Task<TransferApi::Prices<Server::BasePriceSummary>>
TransferApi::GetBasePriceSummaries(const std::vector<std::int64_t>& spIds, const std::vector<std::int64_t>& grades,
                                   bool isLimitNeeded) {
    return GetPricesInBatches(WithLimits("/trade/baseprice", isLimitNeeded), spIds, grades,
                              ResourceEnums::BasePriceSummaries,
                              Server::BasePriceSummary{.Price = "0", .IsFailed = true});
}

Task<TransferApi::Prices<Server::PlayerBasePrice>>
TransferApi::GetPlayerBasePrices(const std::vector<std::int64_t>& spIds, const std::vector<std::int64_t>& grades,
                                 bool isLimitNeeded, const std::optional<std::string>& livePerformanceVersion) {
    const RestPath path = WithLimits("/trade/baseprice/order", isLimitNeeded).Query("lpver", livePerformanceVersion);
    return GetPricesInBatches(path, spIds, grades, ResourceEnums::PlayersBasePrices,
                              Server::PlayerBasePrice{.IsFailed = true});
}

ApiRequest<Server::ExtendedBaseResponse>
TransferApi::GetOrderSummary(std::int64_t spId, const std::optional<std::string>& livePerformanceVersion) {
    return As<Server::ExtendedBaseResponse>(
        Provider().PushGetAsync(Path("/trade/orders/{}", spId).Query("lpver", livePerformanceVersion)));
}

Task<std::vector<Ref<Server::OrderSummary>>> TransferApi::GetOrderSummaries(std::vector<std::int64_t> spids,
                                                                            std::vector<std::int64_t> grades) {
    using Books = std::vector<Ref<Server::OrderSummary>>;
    auto pairs = std::make_shared<const DistinctPairs>(DistinctPairsOf(spids, grades));
    const auto batches = std::make_shared<const std::vector<Server::PlayerBasePriceRequest>>(pairs->Batches());
    const ReplyReader<Books> read = [batches](const ResourceReply& reply, std::size_t index) {
        const auto found = FirstResourceOf<Books>(reply);
        return ForEachPair((*batches)[index], found ? *found : Books{});
    };
    auto answers = co_await PostAll(Provider(), "/trade/orders/bulk", *batches, read);
    co_return co_await RunOnWorker([pairs, answers = std::move(answers)]() mutable {
        const auto answered = std::move(answers);
        Books answerOfPair;
        answerOfPair.reserve(pairs->Spids.size());
        for (const auto& answer : answered)
            Append(answerOfPair, answer);
        return ForEachCard(*pairs, answerOfPair);
    });
}

std::vector<ApiTask<Server::ExtendedBaseResponse>>
TransferApi::BuyPlayer(std::int64_t grade, const BigInteger& price, std::int64_t spid, int count,
                       TransferOrderSource source, const Ref<Server::CraftTargetRequest>& craftTarget) {
    const Server::TransferMarketPlayerBuyRequest body{.Grade = grade,
                                                      .Price = price.ToString(),
                                                      .Spid = spid,
                                                      .PurchaseSource = static_cast<std::int64_t>(source),
                                                      .CraftingTarget = craftTarget};
    std::vector<ApiTask<Server::ExtendedBaseResponse>> orders;
    for (int order = 0; order < count; ++order)
        orders.push_back(GetResult<Server::ExtendedBaseResponse>(Provider().PushPostAsync("/trade/buy", body)));
    return orders;
}

ApiTask<Server::ExtendedBaseResponse>
TransferApi::BulkPurchasePlayers(const Server::TransferMarketBulkPurchaseRequest& purchase) {
    return GetResult<Server::ExtendedBaseResponse>(Provider().PushPostAsync("/trade/buy/bulk", purchase));
}

Task<Ref<Server::TradeSellResult>>
TransferApi::SellPlayers(const std::vector<Server::TransferMarketSellPlayerInfo>& players,
                         TransferOrderSellPlace orderPlace, TransferOrderSellType sellType,
                         TransferOrderSellPriceType priceType, const std::string& bundleId) {
    const Server::TransferMarketPlayerSellRequest body{.Players = players,
                                                       .OrderPlace = static_cast<std::int64_t>(orderPlace),
                                                       .SellType = static_cast<std::int64_t>(sellType),
                                                       .PriceType = static_cast<std::int64_t>(priceType),
                                                       .BundleId = bundleId};
    return GetResource<Server::TradeSellResult>(Provider().PushPostAsync("/trade/sell", body),
                                                ResourceEnums::TradeSellResult);
}

Task<OrdersChange<Server::TradeCancelResult>>
TransferApi::CancelOrder(std::vector<Server::TransferMarketOrderInfo> orderInfos, OrderType orderType) {
    const Server::TransferMarketCancelOrderRequest body{orderInfos, static_cast<int>(orderType)};
    const auto reply = co_await GetResult<Server::ExtendedBaseResponse>(
        Provider().PushPutAsync("/trade/cancel", body).WithErrorHandling(ErrorHandlingConfig::SuppressAll()));
    co_return OrdersChange<Server::TradeCancelResult>{
        ResourceOf<Server::TradeCancelResult>(reply, ResourceEnums::TradeCancelResult),
        reply.Error && reply.Error->MayHaveBeenCarriedOut()};
}

Task<OrdersChange<Server::TradeReorderResult>>
TransferApi::RestartOrder(std::string price, std::vector<Server::TransferMarketOrderInfo> orderInfos,
                          OrderType orderType) {
    std::vector<ApiTask<Server::ExtendedBaseResponse>> requests;
    for (const auto& order : orderInfos) {
        const Server::TransferMarketReOrderRequest body{order.OrderId, order.SpId, static_cast<int>(orderType), price};
        requests.push_back(GetResult<Server::ExtendedBaseResponse>(
            Provider().PushPutAsync("/trade/reorder", body).WithErrorHandling(ErrorHandlingConfig::SuppressAll())));
    }
    const auto replies = co_await WhenAll(std::move(requests));

    Server::TradeReorderResult total;
    bool hasResult = replies.empty();
    bool isInDoubt = false;
    for (std::size_t index = 0; index < replies.size(); ++index) {
        isInDoubt |= replies[index].Error && replies[index].Error->MayHaveBeenCarriedOut();
        if (const auto result =
                ResourceOf<Server::TradeReorderResult>(replies[index], ResourceEnums::TradeReorderResult)) {
            hasResult = true;
            total.Success += result->Success;
            Append(total.Fail, result->Fail);
        } else {
            total.Fail.push_back(FailureOf(orderInfos[index], price, replies[index]));
        }
    }
    co_return OrdersChange<Server::TradeReorderResult>{hasResult ? RefOf(std::move(total)) : nullptr, isInDoubt};
}

ApiTask<> TransferApi::GetMyOrders() {
    return GetResult(Provider().PushGetAsync("/trade/myorders"));
}

ApiTask<> TransferApi::RequestQueueProcess() {
    // Asked for by the server, not the player, so a lost answer is not told: the account is read again all the same,
    // since the processing may have met a sale and moved its card and money.
    return GetResult(Provider().PushPostAsync("/queue/process").WithErrorHandling({.SuppressNetworkErrors = true}));
}

Task<Ref<Server::TradePreviewOrders>>
TransferApi::GetPreviewOfSoldPlayers(const std::vector<Server::TransferMarketReceiveOrderPreviewRequestData>& orders) {
    const Server::TransferMarketReceiveOrderPreviewRequest body{orders};
    return GetFirstResource<Server::TradePreviewOrders>(Provider().PushPostAsync("/trade/sold/preview", body).AsRead());
}

Task<Ref<Server::TradePreviewOrders>> TransferApi::GetPreviewCoupon(int vipLevel, const std::string& orderId,
                                                                    const BigInteger& contractPrice,
                                                                    const std::vector<std::int64_t>& itemCodes) {
    const Server::TransferMarketGetPreviewCouponRequest body{.Orders = {{orderId, contractPrice, itemCodes}},
                                                             .VipLevel = vipLevel};
    return GetFirstResource<Server::TradePreviewOrders>(
        Provider().PushPostAsync("/trade/sold/preview/coupon", body).AsRead());
}

ApiRequest<> TransferApi::ReceiveSold(const std::vector<Server::TransferMarketReceiveBpOrderData>& orders,
                                      std::int64_t vipLevel, bool igr) {
    const Server::TransferMarketReceiveBpForOrderRequest body{.Orders = orders, .Igr = igr, .VipLevel = vipLevel};
    return As(Provider().PushPutAsync("/trade/sold", body));
}

ApiRequest<Server::ExtendedBaseResponse> TransferApi::ReceiveBoughtPlayer(const std::vector<std::string>& ordersIds) {
    return As<Server::ExtendedBaseResponse>(
        Provider().PushPutAsync("/trade/bought", Server::TransferMarketReceivePlayerRequest{ordersIds}));
}

} // namespace VEXO::Game
