/*
 * Maps the transfer market request structs to JSON keys, covering price lookups, buying, bulk
 * buying, selling, cancelling, reordering and the collection of money or cards. Several requests
 * are built in two layers: an outer record holds a list under "orders", "players" or
 * "order_infos", and each element is a record with its own block here. The price lookup for
 * yesterday also embeds a daily price record that is declared with the price records, so a change
 * to that record's keys changes this request too. All blocks are plain tables without shared
 * mutable state.
 */
#include "Server/TransferMarketRecords.h"

namespace VEXO::Server {

// Grades and Spids are separate arrays joined by index, so both must have the same length and
// order: grades 1 and 5 with spids 100 and 200 ask for card 100 at grade 1 and card 200 at grade
// 5. Sorting or filtering one list alone would pair cards with wrong grades. Key spellings vary
// between the requests below and can't be derived from member names. OrderId is "orderid" when
// cancelling or reordering but "id" in the preview and money collection records, ItemCodes is
// "coupon_item_codes", and CraftingTarget is "purchase_crafting_target".
VEXO_RECORD(PlayerBasePriceRequest, Key("grades", &PlayerBasePriceRequest::Grades),
            Key("spids", &PlayerBasePriceRequest::Spids))

VEXO_RECORD(YesterdayBasePricesRequest, Key("curr", &YesterdayBasePricesRequest::Current),
            Key("spids", &YesterdayBasePricesRequest::SpIds))

VEXO_RECORD(CraftTargetRequest, Key("grade", &CraftTargetRequest::Grade), Key("spid", &CraftTargetRequest::Spid))

VEXO_RECORD(TransferMarketPlayerBuyRequest, Key("grade", &TransferMarketPlayerBuyRequest::Grade),
            Key("price", &TransferMarketPlayerBuyRequest::Price), Key("spid", &TransferMarketPlayerBuyRequest::Spid),
            Key("purchase_source", &TransferMarketPlayerBuyRequest::PurchaseSource),
            Key("purchase_crafting_target", &TransferMarketPlayerBuyRequest::CraftingTarget))

VEXO_RECORD(TransferMarketBulkPurchaseRequest, Key("count", &TransferMarketBulkPurchaseRequest::Count),
            Key("price_max", &TransferMarketBulkPurchaseRequest::PriceMax),
            Key("classids", &TransferMarketBulkPurchaseRequest::ClassIds),
            Key("grade", &TransferMarketBulkPurchaseRequest::Grade),
            Key("grade_min", &TransferMarketBulkPurchaseRequest::GradeMin),
            Key("grade_max", &TransferMarketBulkPurchaseRequest::GradeMax),
            Key("ovr", &TransferMarketBulkPurchaseRequest::Ovr),
            Key("ovr_min", &TransferMarketBulkPurchaseRequest::OvrMin),
            Key("ovr_max", &TransferMarketBulkPurchaseRequest::OvrMax),
            Key("spids", &TransferMarketBulkPurchaseRequest::SpIds),
            Key("grades", &TransferMarketBulkPurchaseRequest::Grades))

VEXO_RECORD(TransferMarketSellPlayerInfo, Key("playerid", &TransferMarketSellPlayerInfo::PlayerId),
            Key("price", &TransferMarketSellPlayerInfo::Price))

VEXO_RECORD(TransferMarketPlayerSellRequest, Key("players", &TransferMarketPlayerSellRequest::Players),
            Key("order_place", &TransferMarketPlayerSellRequest::OrderPlace),
            Key("sell_type", &TransferMarketPlayerSellRequest::SellType),
            Key("price_type", &TransferMarketPlayerSellRequest::PriceType),
            Key("bundle_id", &TransferMarketPlayerSellRequest::BundleId))

VEXO_RECORD(TransferMarketOrderInfo, Key("orderid", &TransferMarketOrderInfo::OrderId),
            Key("spid", &TransferMarketOrderInfo::SpId))

VEXO_RECORD(TransferMarketCancelOrderRequest, Key("order_infos", &TransferMarketCancelOrderRequest::OrderInfos),
            Key("ordertype", &TransferMarketCancelOrderRequest::OrderType))

VEXO_RECORD(TransferMarketReOrderRequest, Key("orderid", &TransferMarketReOrderRequest::OrderId),
            Key("spid", &TransferMarketReOrderRequest::SpId),
            Key("ordertype", &TransferMarketReOrderRequest::OrderType),
            Key("price", &TransferMarketReOrderRequest::Price))

VEXO_RECORD(TransferMarketReceiveOrderPreviewRequestData,
            Key("id", &TransferMarketReceiveOrderPreviewRequestData::OrderId),
            Key("contract_price", &TransferMarketReceiveOrderPreviewRequestData::ContractPrice))

VEXO_RECORD(TransferMarketReceiveOrderPreviewRequest, Key("orders", &TransferMarketReceiveOrderPreviewRequest::Orders))

VEXO_RECORD(TransferMarketGetPreviewCouponRequestOrderData,
            Key("id", &TransferMarketGetPreviewCouponRequestOrderData::OrderId),
            Key("contract_price", &TransferMarketGetPreviewCouponRequestOrderData::ContractPrice),
            Key("coupon_item_codes", &TransferMarketGetPreviewCouponRequestOrderData::ItemCodes))

VEXO_RECORD(TransferMarketGetPreviewCouponRequest, Key("orders", &TransferMarketGetPreviewCouponRequest::Orders),
            Key("igr", &TransferMarketGetPreviewCouponRequest::Igr),
            Key("viplevel", &TransferMarketGetPreviewCouponRequest::VipLevel))

VEXO_RECORD(TransferMarketReceiveBpOrderData, Key("id", &TransferMarketReceiveBpOrderData::OrderId),
            Key("coupon_itemid", &TransferMarketReceiveBpOrderData::CouponItemId))

VEXO_RECORD(TransferMarketReceiveBpForOrderRequest, Key("orders", &TransferMarketReceiveBpForOrderRequest::Orders),
            Key("igr", &TransferMarketReceiveBpForOrderRequest::Igr),
            Key("viplevel", &TransferMarketReceiveBpForOrderRequest::VipLevel))

VEXO_RECORD(TransferMarketReceivePlayerRequest, Key("orderids", &TransferMarketReceivePlayerRequest::Orderids))

} // namespace VEXO::Server
