#pragma once

#include "Engine/Base/BigInteger.h"
#include "Engine/Base/DateTime.h"
#include "Engine/Json/Record.h"

namespace VEXO::Server {

/// One of the user's buy orders.
struct TradeBuyOrder {
    std::string Id;
    std::int64_t OrderNo = 0;
    std::string Aid;
    std::int64_t Spid = 0;
    std::int64_t Grade = 0;
    std::int64_t Price = 0;
    /// Absent until the deal is made.
    std::optional<std::int64_t> ContractPrice;
    /// 1 when completed; otherwise the order is open until `ExpireAt`.
    std::int64_t State = 0;
    DateTime CreatedAt;
    DateTime UpdatedAt;
    DateTime ExpireAt;
    std::optional<std::int64_t> ReorderCount;
    std::optional<bool> IsNew;
    std::string OrderedIp;
    std::string Owner;
    std::string BasePid;
    std::optional<std::int64_t> PriceState;
    static const Schema& Keys();
};

/// One of the user's sell orders.
struct TradeSellOrder {
    std::string Id;
    std::int64_t OrderNo = 0;
    std::string Aid;
    /// The card on sale.
    std::string Pid;
    std::int64_t Spid = 0;
    std::int64_t Grade = 0;
    std::int64_t Price = 0;
    /// Absent until the deal is made.
    std::optional<std::int64_t> ContractPrice;
    /// 1 when completed; otherwise the order is open until `ExpireAt`.
    std::int64_t State = 0;
    DateTime CreatedAt;
    DateTime UpdatedAt;
    DateTime ExpireAt;
    std::optional<std::int64_t> ReorderCount;
    std::optional<bool> IsNew;
    std::optional<bool> IsAbuse;
    std::string OrderedIp;
    std::string Owner;
    std::string BasePid;
    std::optional<std::int64_t> SellType;
    std::optional<std::int64_t> PriceState;
    std::string ActionshotId;
    std::int64_t ActionshotVersion = 0;
    static const Schema& Keys();
};

struct OrderSummaryElement {
    std::int64_t Price = 0;
    std::int64_t Count = 0;
    static const Schema& Keys();
};

/// The order book of one player at one grade.
struct OrderSummary {
    std::vector<Ref<OrderSummaryElement>> Buy;
    std::vector<Ref<OrderSummaryElement>> Sell;
    std::int64_t Grade = 0;
    std::optional<std::int64_t> Spid;
    static const Schema& Keys();
};

/// Why the server refused one order of a batch.
struct TradeFailReason {
    std::int64_t Code = 0;
    std::string Message;
    static const Schema& Keys();
};
using TradeSellResult_Fail_Reason = TradeFailReason;
using TradeCancelResult_Fail_Reason = TradeFailReason;
using TradeReorderResult_Fail_Reason = TradeFailReason;

struct TradeSellResult_Fail {
    std::string Playerid;
    std::string Price;
    Ref<TradeSellResult_Fail_Reason> Reason;
    static const Schema& Keys();
};

struct TradeSellResult {
    /// How many orders were placed.
    std::int64_t Success = 0;
    std::vector<Ref<TradeSellResult_Fail>> Fail;
    std::string BundleId;
    static const Schema& Keys();
};

struct TradeCancelResult_Fail {
    std::string Orderid;
    std::int64_t Spid = 0;
    Ref<TradeCancelResult_Fail_Reason> Reason;
    static const Schema& Keys();
};

struct TradeCancelResult {
    std::int64_t Success = 0;
    std::vector<Ref<TradeCancelResult_Fail>> Fail;
    static const Schema& Keys();
};

struct TradeReorderResult_Fail {
    std::string Orderid;
    std::string Price;
    Ref<TradeReorderResult_Fail_Reason> Reason;
    static const Schema& Keys();
};

struct TradeReorderResult {
    std::int64_t Success = 0;
    std::vector<Ref<TradeReorderResult_Fail>> Fail;
    static const Schema& Keys();
};

struct TradePreviewCoupon {
    std::int64_t Itemcode = 0;
    BigInteger Value;
    static const Schema& Keys();
};

/// The discounts on the fee.
struct TradePreviewDiscount {
    BigInteger Igr;
    BigInteger Vip;
    std::vector<Ref<TradePreviewCoupon>> Coupons;
    static const Schema& Keys();
};

/// What a sold order will pay.
struct TradePreviewOrder {
    std::string Id;
    BigInteger Fee;
    BigInteger ContractPrice;
    Ref<TradePreviewDiscount> Discount;
    static const Schema& Keys();
};

struct TradePreviewOrders {
    std::vector<Ref<TradePreviewOrder>> Orders;
    static const Schema& Keys();
};

/// A bought card that has reached the club.
struct Transfers {
    std::string Id;
    std::string Orderid;
    static const Schema& Keys();
};

struct CashOut {
    bool Status = false;
    std::optional<DateTime> ExpireDate;
    static const Schema& Keys();
};

} // namespace VEXO::Server
