/*
 * Maps the records that describe market orders and their outcomes to JSON keys. Buy and sell
 * orders share most keys, and the sell side adds the card on sale, an abuse flag, a sell type and
 * the action shot fields. The sell, cancel and reorder results have a common shape, a success
 * count beside a list of failures, and each failure links to a reason. The three reason types are
 * aliases of one struct, so its single block covers them all. Fee previews nest from the order
 * list through an order and its discount down to single coupons.
 */
#include "Server/TransferOrderRecords.h"

namespace VEXO::Server {

// The buy and sell blocks are separate tables, so a key common to both has to be changed in both.
// Id is "_id" on stored orders but "id" on a preview order. Price also changes type between
// records: it is a 64-bit integer on an order and text in the failures of a sale or reorder, so
// comparing the two needs a conversion. In a results record, success is a number and fail is a
// list: if two of three sell orders are placed and one is refused, success is 2 and fail has one
// entry with its code and message.
VEXO_RECORD(TradeBuyOrder, Key("_id", &TradeBuyOrder::Id), Key("order_no", &TradeBuyOrder::OrderNo),
            Key("aid", &TradeBuyOrder::Aid), Key("spid", &TradeBuyOrder::Spid), Key("grade", &TradeBuyOrder::Grade),
            Key("price", &TradeBuyOrder::Price), Key("contract_price", &TradeBuyOrder::ContractPrice),
            Key("state", &TradeBuyOrder::State), Key("created_at", &TradeBuyOrder::CreatedAt),
            Key("updated_at", &TradeBuyOrder::UpdatedAt), Key("expire_at", &TradeBuyOrder::ExpireAt),
            Key("reorder_count", &TradeBuyOrder::ReorderCount), Key("is_new", &TradeBuyOrder::IsNew),
            Key("ordered_ip", &TradeBuyOrder::OrderedIp), Key("owner", &TradeBuyOrder::Owner),
            Key("base_pid", &TradeBuyOrder::BasePid), Key("price_state", &TradeBuyOrder::PriceState))

VEXO_RECORD(TradeSellOrder, Key("_id", &TradeSellOrder::Id), Key("order_no", &TradeSellOrder::OrderNo),
            Key("aid", &TradeSellOrder::Aid), Key("pid", &TradeSellOrder::Pid), Key("spid", &TradeSellOrder::Spid),
            Key("grade", &TradeSellOrder::Grade), Key("price", &TradeSellOrder::Price),
            Key("contract_price", &TradeSellOrder::ContractPrice), Key("state", &TradeSellOrder::State),
            Key("created_at", &TradeSellOrder::CreatedAt), Key("updated_at", &TradeSellOrder::UpdatedAt),
            Key("expire_at", &TradeSellOrder::ExpireAt), Key("reorder_count", &TradeSellOrder::ReorderCount),
            Key("is_new", &TradeSellOrder::IsNew), Key("is_abuse", &TradeSellOrder::IsAbuse),
            Key("ordered_ip", &TradeSellOrder::OrderedIp), Key("owner", &TradeSellOrder::Owner),
            Key("base_pid", &TradeSellOrder::BasePid), Key("sell_type", &TradeSellOrder::SellType),
            Key("price_state", &TradeSellOrder::PriceState), Key("actionshot_id", &TradeSellOrder::ActionshotId),
            Key("actionshot_version", &TradeSellOrder::ActionshotVersion))

VEXO_RECORD(OrderSummaryElement, Key("price", &OrderSummaryElement::Price), Key("count", &OrderSummaryElement::Count))

VEXO_RECORD(OrderSummary, Key("buy", &OrderSummary::Buy), Key("sell", &OrderSummary::Sell),
            Key("grade", &OrderSummary::Grade), Key("spid", &OrderSummary::Spid))

VEXO_RECORD(TradeFailReason, Key("code", &TradeFailReason::Code), Key("message", &TradeFailReason::Message))

VEXO_RECORD(TradeSellResult_Fail, Key("playerid", &TradeSellResult_Fail::Playerid),
            Key("price", &TradeSellResult_Fail::Price), Key("reason", &TradeSellResult_Fail::Reason))

VEXO_RECORD(TradeSellResult, Key("success", &TradeSellResult::Success), Key("fail", &TradeSellResult::Fail),
            Key("bundle_id", &TradeSellResult::BundleId))

VEXO_RECORD(TradeCancelResult_Fail, Key("orderid", &TradeCancelResult_Fail::Orderid),
            Key("spid", &TradeCancelResult_Fail::Spid), Key("reason", &TradeCancelResult_Fail::Reason))

VEXO_RECORD(TradeCancelResult, Key("success", &TradeCancelResult::Success), Key("fail", &TradeCancelResult::Fail))

VEXO_RECORD(TradeReorderResult_Fail, Key("orderid", &TradeReorderResult_Fail::Orderid),
            Key("price", &TradeReorderResult_Fail::Price), Key("reason", &TradeReorderResult_Fail::Reason))

VEXO_RECORD(TradeReorderResult, Key("success", &TradeReorderResult::Success), Key("fail", &TradeReorderResult::Fail))

VEXO_RECORD(TradePreviewCoupon, Key("itemcode", &TradePreviewCoupon::Itemcode),
            Key("value", &TradePreviewCoupon::Value))

VEXO_RECORD(TradePreviewDiscount, Key("igr", &TradePreviewDiscount::Igr), Key("vip", &TradePreviewDiscount::Vip),
            Key("coupons", &TradePreviewDiscount::Coupons))

VEXO_RECORD(TradePreviewOrder, Key("id", &TradePreviewOrder::Id), Key("fee", &TradePreviewOrder::Fee),
            Key("contract_price", &TradePreviewOrder::ContractPrice), Key("discount", &TradePreviewOrder::Discount))

VEXO_RECORD(TradePreviewOrders, Key("orders", &TradePreviewOrders::Orders))

VEXO_RECORD(Transfers, Key("_id", &Transfers::Id), Key("orderid", &Transfers::Orderid))

VEXO_RECORD(CashOut, Key("status", &CashOut::Status), Key("expire_date", &CashOut::ExpireDate))

} // namespace VEXO::Server
