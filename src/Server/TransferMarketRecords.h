/*
 * Declares the bodies of the transfer market requests as plain data, each with a static Keys()
 * that gives its JSON schema. Callers fill the fields directly, and the structs check nothing, so
 * limits on list sizes and the pairing of parallel lists are up to the code that fills them. Batch
 * requests hold their element structs by value in a vector, while Ref members link to separate
 * records.
 */
#pragma once

#include "Engine/Base/BigInteger.h"
#include "Engine/Json/Record.h"
#include "Server/TransferPriceRecords.h"

namespace VEXO::Server {

/// Up to 50 cards; the two lists pair up by position.
struct PlayerBasePriceRequest {
    std::vector<std::int64_t> Grades;
    std::vector<std::int64_t> Spids;
    static const Schema& Keys();
};

// Current is itself a record whose one key is "curr", the same key this request uses for it, so
// the name occurs at two levels.
struct YesterdayBasePricesRequest {
    Ref<DailyBasePriceInfo> Current;
    std::vector<std::int64_t> SpIds;
    static const Schema& Keys();
};

struct CraftTargetRequest {
    std::int64_t Grade = 0;
    std::int64_t Spid = 0;
    static const Schema& Keys();
};

/// A buy order for one card.
struct TransferMarketPlayerBuyRequest {
    std::int64_t Grade = 0;
    /// Decimal digits.
    std::string Price;
    std::int64_t Spid = 0;
    std::int64_t PurchaseSource = 0;
    Ref<CraftTargetRequest> CraftingTarget;
    static const Schema& Keys();
};

/// Buys several cards that meet a condition.
struct TransferMarketBulkPurchaseRequest {
    int Count = 0;
    BigInteger PriceMax;
    std::optional<std::vector<std::int64_t>> ClassIds;
    // An empty optional and a held 0 are different states in these filters, so presence has to be
    // tested instead of comparing with 0. Count has no such state: left alone, it is 0.
    std::optional<std::int64_t> Grade;
    std::optional<std::int64_t> GradeMin;
    std::optional<std::int64_t> GradeMax;
    std::optional<std::int64_t> Ovr;
    std::optional<std::int64_t> OvrMin;
    std::optional<std::int64_t> OvrMax;
    std::optional<std::vector<std::int64_t>> SpIds;
    /// Paired by position with `SpIds`.
    std::optional<std::vector<std::int64_t>> Grades;
    static const Schema& Keys();
};

struct TransferMarketSellPlayerInfo {
    std::string PlayerId;
    /// Decimal digits.
    std::string Price;
    static const Schema& Keys();
};

/// Sell orders for up to ten cards.
struct TransferMarketPlayerSellRequest {
    std::vector<TransferMarketSellPlayerInfo> Players;
    std::int64_t OrderPlace = 0;
    std::int64_t SellType = 0;
    std::int64_t PriceType = 0;
    std::string BundleId;
    static const Schema& Keys();
};

struct TransferMarketOrderInfo {
    std::string OrderId;
    std::int64_t SpId = 0;
    static const Schema& Keys();
};

struct TransferMarketCancelOrderRequest {
    std::vector<TransferMarketOrderInfo> OrderInfos;
    // An int here and in the reorder request, unlike the 64-bit codes of the sell request.
    int OrderType = 0;
    static const Schema& Keys();
};

/// Puts an expired order back on the market.
struct TransferMarketReOrderRequest {
    std::string OrderId;
    std::int64_t SpId = 0;
    int OrderType = 0;
    /// Decimal digits.
    std::string Price;
    static const Schema& Keys();
};

struct TransferMarketReceiveOrderPreviewRequestData {
    std::string OrderId;
    BigInteger ContractPrice;
    static const Schema& Keys();
};

struct TransferMarketReceiveOrderPreviewRequest {
    std::vector<TransferMarketReceiveOrderPreviewRequestData> Orders;
    static const Schema& Keys();
};

struct TransferMarketGetPreviewCouponRequestOrderData {
    std::string OrderId;
    // A BigInteger, whereas buy, sell and reorder prices are strings of digits.
    BigInteger ContractPrice;
    std::vector<std::int64_t> ItemCodes;
    static const Schema& Keys();
};

struct TransferMarketGetPreviewCouponRequest {
    std::vector<TransferMarketGetPreviewCouponRequestOrderData> Orders;
    bool Igr = false;
    std::int64_t VipLevel = 0;
    static const Schema& Keys();
};

struct TransferMarketReceiveBpOrderData {
    std::string OrderId;
    // Optional, so an order without a coupon differs from one whose coupon id is an empty string.
    std::optional<std::string> CouponItemId;
    static const Schema& Keys();
};

struct TransferMarketReceiveBpForOrderRequest {
    std::vector<TransferMarketReceiveBpOrderData> Orders;
    bool Igr = false;
    std::int64_t VipLevel = 0;
    static const Schema& Keys();
};

struct TransferMarketReceivePlayerRequest {
    std::vector<std::string> Orderids;
    static const Schema& Keys();
};

} // namespace VEXO::Server
