/*
 * Maps the JSON of the shop onto its structs: requests, front page, products, purchase counts,
 * expiring cash and coupons. ShopProduct is the hub, and its table reaches the sale period,
 * limits, items, chain steps and platform lists through the smaller records listed before it.
 * ShopDisplayItem, ShopProductChain and ShopPurchaseInfo refer to a product by number instead of
 * holding one, the chain under "product_id" and the other two under "productid".
 * ShopMobileCashRestoreRequest and VELLCashExpiryHistory are aliases in the header, so they need
 * no table here, and a key added to the aliased type applies to both names.
 */
#include "Server/ShopRecords.h"

namespace VEXO::Server {

// The member is called ProductIds here and in the two requests below, but this reply's key is
// "popup_product_ids" and theirs is "productids". ShopProduct needs similar care: "productid" is
// its number, while "_id" is a separate string. The purchase counts reuse the key names of the
// limits, so a limit with "count_daily" 3 lines up with a purchase record with "count_daily" 2;
// renaming the key in one table leaves the other unchanged. Those counts are optional on both
// sides, which keeps a limit that was not set apart from a limit of 0.
VEXO_DERIVED_RECORD(TargetShopItemsResponse, BaseResponse,
                    Key("popup_product_ids", &TargetShopItemsResponse::ProductIds))

VEXO_RECORD(FetchProductInfoRequest, Key("productids", &FetchProductInfoRequest::ProductIds))

VEXO_RECORD(ShopPurchaseInfoRequest, Key("productids", &ShopPurchaseInfoRequest::ProductIds))

VEXO_RECORD(ShopItemBuyRequest, Key("count", &ShopItemBuyRequest::Count),
            Key("starpoint", &ShopItemBuyRequest::StarPoints), Key("reason", &ShopItemBuyRequest::Reason),
            Key("purchase_source", &ShopItemBuyRequest::PurchaseSource))

VEXO_RECORD(ShopMobileCashDeliveryRequest, Key("stamp_token", &ShopMobileCashDeliveryRequest::StampToken),
            Key("ui_id", &ShopMobileCashDeliveryRequest::UiId), Key("price", &ShopMobileCashDeliveryRequest::Price),
            Key("currency_unit", &ShopMobileCashDeliveryRequest::CurrencyUnit))

VEXO_RECORD(VipCheckRequest, Key("type", &VipCheckRequest::EventType), Key("level", &VipCheckRequest::VipLevel))

VEXO_RECORD(ShopDisplayItem, Key("productid", &ShopDisplayItem::Productid), Key("priority", &ShopDisplayItem::Priority),
            Key("banner_img", &ShopDisplayItem::BannerImg))

VEXO_RECORD(ShopDisplay, Key("banner", &ShopDisplay::Banner), Key("recommend", &ShopDisplay::Recommend),
            Key("popular", &ShopDisplay::Popular))

VEXO_RECORD(ShopProduct_Active, Key("begin", &ShopProduct_Active::Begin), Key("end", &ShopProduct_Active::End))

VEXO_RECORD(ShopProduct_Limit, Key("time", &ShopProduct_Limit::Time), Key("count", &ShopProduct_Limit::Count),
            Key("count_per_account", &ShopProduct_Limit::CountPerAccount),
            Key("count_daily", &ShopProduct_Limit::CountDaily))

VEXO_RECORD(ShopProductItem, Key("id", &ShopProductItem::Id), Key("count", &ShopProductItem::Count))

VEXO_RECORD(ShopProductChain, Key("product_id", &ShopProductChain::ProductId), Key("hidden", &ShopProductChain::Hidden))

VEXO_RECORD(ShopProduct_Opts, Key("m_platform", &ShopProduct_Opts::MPlatform),
            Key("platform", &ShopProduct_Opts::Platform))

VEXO_RECORD(ShopProduct, Key("productid", &ShopProduct::Productid), Key("_id", &ShopProduct::Id),
            Key("category", &ShopProduct::Category), Key("icon", &ShopProduct::Icon),
            Key("active", &ShopProduct::Active), Key("limit", &ShopProduct::Limit),
            Key("currency", &ShopProduct::Currency), Key("price", &ShopProduct::Price),
            Key("getfree", &ShopProduct::Getfree), Key("tags", &ShopProduct::Tags), Key("items", &ShopProduct::Items),
            Key("products", &ShopProduct::Products), Key("productname", &ShopProduct::Productname),
            Key("productdesc", &ShopProduct::Productdesc), Key("condition_group_id", &ShopProduct::ConditionGroupId),
            Key("targetedshop_popupable", &ShopProduct::TargetedshopPopupable),
            Key("is_force_open", &ShopProduct::IsForceOpen), Key("format_price", &ShopProduct::FormatPrice),
            Key("isgift", &ShopProduct::Isgift), Key("priority", &ShopProduct::Priority), Key("sku", &ShopProduct::Sku),
            Key("store", &ShopProduct::Store), Key("opts", &ShopProduct::Opts), Key("min_sp", &ShopProduct::MinSp),
            Key("max_sp", &ShopProduct::MaxSp), Key("isgooglepoint", &ShopProduct::Isgooglepoint))

VEXO_RECORD(ShopPurchaseInfo, Key("productid", &ShopPurchaseInfo::Productid), Key("step", &ShopPurchaseInfo::Step),
            Key("count", &ShopPurchaseInfo::Count), Key("count_per_account", &ShopPurchaseInfo::CountPerAccount),
            Key("count_daily", &ShopPurchaseInfo::CountDaily))

VEXO_RECORD(ShopTargetedInfo, Key("purchasable_count", &ShopTargetedInfo::PurchasableCount))

VEXO_RECORD(MobileCashBuyable, Key("buyable", &MobileCashBuyable::Buyable))

VEXO_RECORD(MobileCashExpiryHistory, Key("expire_at", &MobileCashExpiryHistory::ExpireAt),
            Key("amount", &MobileCashExpiryHistory::Amount))

VEXO_RECORD(CouponResult, Key("products", &CouponResult::Products))

VEXO_RECORD(UseCouponRequest, Key("pin", &UseCouponRequest::Pin))

} // namespace VEXO::Server
