#pragma once

#include "Game/ConstantData/TransferMarketConstants.h"
#include "Game/Rest/Api.h"
#include "Server/ResourceEnums.h"
#include "Server/TransferMarketRecords.h"
#include "Server/TransferOrderRecords.h"

namespace VEXO::Game {

/// A search among the cards' prices. A lone bound of a range is sent as an exact value.
struct PlayerPriceQuery {
    std::vector<std::int64_t> ClassIds;
    std::optional<std::int64_t> GradeMin;
    std::optional<std::int64_t> GradeMax;
    std::optional<std::int64_t> OvrMin;
    std::optional<std::int64_t> OvrMax;
    std::optional<std::int64_t> Offset;
    /// Counts only with an offset.
    std::optional<std::int64_t> Limit;
    std::optional<std::string> LivePerformanceVersion;
};

/// What a change of orders came to: the record of its reply, none after a failure; and whether a request that failed
/// may have been carried out all the same, its answer lost.
template <class Record>
struct OrdersChange {
    Ref<Record> Outcome;
    bool MayHaveBeenCarriedOut = false;

    explicit operator bool() const { return static_cast<bool>(Outcome); }
};

/// The transfer market. Every request is queued but the lookups that a list of cards is cut into, which go a few at a
/// time on the immediate channel. The calls that return a plain value return an empty one after a failure. Lists of
/// spids and of grades pair up by position, are of one length and may be of any length. A list of (spid, grade) pairs
/// asks about each pair once, however many cards share it, and gives each card its pair's answer, in the list's order.
class TransferApi final : public BaseApi {
public:
    template <class Price>
    using Prices = std::optional<std::vector<Ref<Price>>>;

    /// Both fail silently.
    ApiTask<> SetFavoritePlayer(std::int64_t spId, std::int64_t grade);
    ApiTask<> RemoveFavoritePlayer(std::int64_t spId, std::int64_t grade);
    ApiTask<> GetPopularTradeItems();

    /// Fetches the resource `DailyBasePriceInfo`. Nobody hears of a failure.
    Task<> GetDailyBasePriceInfo();
    /// Asks the server for all of them unless `yesterdayPriceGetter` knows every one; it says -1 for one it does not.
    Task<Prices<Server::DailyBasePrice>>
    GetPlayerYesterdayBasePrices(std::vector<std::int64_t> spIds,
                                 std::function<std::int64_t(std::int64_t)> yesterdayPriceGetter,
                                 Ref<Server::DailyBasePriceInfo> dailyBasePriceInfo);
    /// Fails silently.
    Task<Ref<Server::TradeBasePriceHistories>> GetPlayerPriceHistory(std::int64_t spid, std::int64_t grade);
    Task<Prices<Server::PlayerBasePrice>> GetPlayerPrices(PlayerPriceQuery query);

    /// A refusal of these three is not shown. In a list, the cards of a request that failed keep their places and are
    /// marked `IsFailed`.
    Task<Ref<Server::BasePriceSummary>> GetPlayerBasePriceSummary(std::int64_t spId, std::int64_t grade,
                                                                  bool isLimitNeeded);
    Task<Prices<Server::BasePriceSummary>> GetBasePriceSummaries(const std::vector<std::int64_t>& spIds,
                                                                 const std::vector<std::int64_t>& grades,
                                                                 bool isLimitNeeded);
    Task<Prices<Server::PlayerBasePrice>> GetPlayerBasePrices(const std::vector<std::int64_t>& spIds,
                                                              const std::vector<std::int64_t>& grades,
                                                              bool isLimitNeeded,
                                                              const std::optional<std::string>& livePerformanceVersion);

    /// The reply's first resource is the list of the player's order books.
    ApiRequest<Server::ExtendedBaseResponse>
    GetOrderSummary(std::int64_t spId, const std::optional<std::string>& livePerformanceVersion = {});
    /// The cards of a request that failed are left out.
    Task<std::vector<Ref<Server::OrderSummary>>> GetOrderSummaries(std::vector<std::int64_t> spids,
                                                                   std::vector<std::int64_t> grades);

    /// Places `count` orders of one card each, all at once.
    std::vector<ApiTask<Server::ExtendedBaseResponse>>
    BuyPlayer(std::int64_t grade, const BigInteger& price, std::int64_t spid, int count, TransferOrderSource source,
              const Ref<Server::CraftTargetRequest>& craftTarget = {});
    ApiTask<Server::ExtendedBaseResponse>
    BulkPurchasePlayers(const Server::TransferMarketBulkPurchaseRequest& purchase);
    Task<Ref<Server::TradeSellResult>> SellPlayers(const std::vector<Server::TransferMarketSellPlayerInfo>& players,
                                                   TransferOrderSellPlace orderPlace, TransferOrderSellType sellType,
                                                   TransferOrderSellPriceType priceType,
                                                   const std::string& bundleId = {});
    /// Fails silently.
    Task<OrdersChange<Server::TradeCancelResult>> CancelOrder(std::vector<Server::TransferMarketOrderInfo> orderInfos,
                                                              OrderType orderType);
    /// Lists each order again and adds the results up. An order whose request failed is among `Fail`; the result is
    /// empty only when all of them did. Fails silently.
    Task<OrdersChange<Server::TradeReorderResult>>
    RestartOrder(std::string price, std::vector<Server::TransferMarketOrderInfo> orderInfos, OrderType orderType);
    ApiTask<> GetMyOrders();
    /// Has the server settle the orders that wait in its queue.
    ApiTask<> RequestQueueProcess();

    Task<Ref<Server::TradePreviewOrders>>
    GetPreviewOfSoldPlayers(const std::vector<Server::TransferMarketReceiveOrderPreviewRequestData>& orders);
    Task<Ref<Server::TradePreviewOrders>> GetPreviewCoupon(int vipLevel, const std::string& orderId,
                                                           const BigInteger& contractPrice,
                                                           const std::vector<std::int64_t>& itemCodes);
    ApiRequest<> ReceiveSold(const std::vector<Server::TransferMarketReceiveBpOrderData>& orders, std::int64_t vipLevel,
                             bool igr);
    /// The reply has a resource "Transfers" for each card received.
    ApiRequest<Server::ExtendedBaseResponse> ReceiveBoughtPlayer(const std::vector<std::string>& ordersIds);

private:
    template <class Price>
    static Task<Prices<Price>> GetPricesInBatches(RestPath path, std::vector<std::int64_t> spIds,
                                                  std::vector<std::int64_t> grades, Server::ResourceEnums resource,
                                                  Price placeholder);
};

} // namespace VEXO::Game
