#pragma once

#include "Engine/Base/BigInteger.h"
#include "Engine/Base/DateTime.h"
#include "Engine/Json/Record.h"
#include "Server/BaseResponse.h"

namespace VEXO::Server {

struct TargetShopItemsResponse : BaseResponse {
    std::vector<std::int64_t> ProductIds;
    static const Schema& Keys();
};

struct FetchProductInfoRequest {
    std::vector<std::int64_t> ProductIds;
    static const Schema& Keys();
};

struct ShopPurchaseInfoRequest {
    std::vector<int> ProductIds;
    static const Schema& Keys();
};

struct ShopItemBuyRequest {
    int Count = 0;
    std::int64_t StarPoints = 0;
    int Reason = 0;
    std::optional<int> PurchaseSource;
    static const Schema& Keys();
};

/// Reports a purchase made in the platform's store.
struct ShopMobileCashDeliveryRequest {
    std::string StampToken;
    std::string UiId;
    std::int64_t Price = 0;
    std::string CurrencyUnit;
    static const Schema& Keys();
};
using ShopMobileCashRestoreRequest = ShopMobileCashDeliveryRequest;

struct VipCheckRequest {
    int EventType = 0;
    /// The level's id, or "zyvip".
    std::string VipLevel;
    static const Schema& Keys();
};

struct ShopDisplayItem {
    /// Zero or less links to no product.
    std::int64_t Productid = 0;
    std::int64_t Priority = 0;
    std::string BannerImg;
    static const Schema& Keys();
};

/// The shop's front page.
struct ShopDisplay {
    std::vector<Ref<ShopDisplayItem>> Banner;
    std::vector<Ref<ShopDisplayItem>> Recommend;
    std::vector<Ref<ShopDisplayItem>> Popular;
    static const Schema& Keys();
};

struct ShopProduct_Active {
    std::optional<DateTime> Begin;
    std::optional<DateTime> End;
    static const Schema& Keys();
};

struct ShopProduct_Limit {
    std::optional<DateTime> Time;
    std::optional<std::int64_t> Count;
    std::optional<std::int64_t> CountPerAccount;
    std::optional<std::int64_t> CountDaily;
    static const Schema& Keys();
};

struct ShopProductItem {
    /// An item code.
    std::int64_t Id = 0;
    std::int64_t Count = 0;
    static const Schema& Keys();
};

struct ShopProductChain {
    std::int64_t ProductId = 0;
    /// Not shown until the user reaches it.
    bool Hidden = false;
    static const Schema& Keys();
};

struct ShopProduct_Opts {
    std::vector<std::string> MPlatform;
    std::vector<std::string> Platform;
    static const Schema& Keys();
};

struct ShopProduct {
    std::int64_t Productid = 0;
    std::string Id;
    std::string Category;
    /// "default" stands for the first item's icon.
    std::string Icon;
    Ref<ShopProduct_Active> Active;
    Ref<ShopProduct_Limit> Limit;
    std::string Currency;
    std::optional<BigInteger> Price;
    std::optional<std::int64_t> Getfree;
    std::vector<std::string> Tags;
    std::vector<Ref<ShopProductItem>> Items;
    /// The steps of a chain product.
    std::vector<Ref<ShopProductChain>> Products;
    std::string Productname;
    std::string Productdesc;
    std::optional<std::int64_t> ConditionGroupId;
    std::optional<bool> TargetedshopPopupable;
    bool IsForceOpen = false;
    /// The platform store's price text, filled in on the client.
    std::string FormatPrice;
    std::optional<bool> Isgift;
    std::optional<std::int64_t> Priority;
    std::string Sku;
    std::string Store;
    Ref<ShopProduct_Opts> Opts;
    std::optional<std::int64_t> MinSp;
    std::optional<std::int64_t> MaxSp;
    std::optional<bool> Isgooglepoint;
    static const Schema& Keys();
};

/// What the user has bought of one product, to be set against its limits.
struct ShopPurchaseInfo {
    std::int64_t Productid = 0;
    /// The chain steps already bought.
    std::optional<std::int64_t> Step;
    std::optional<std::int64_t> Count;
    std::optional<std::int64_t> CountPerAccount;
    std::optional<std::int64_t> CountDaily;
    static const Schema& Keys();
};

struct ShopTargetedInfo {
    std::int64_t PurchasableCount = 0;
    static const Schema& Keys();
};

struct MobileCashBuyable {
    bool Buyable = false;
    static const Schema& Keys();
};

/// An amount of cash that expires.
struct MobileCashExpiryHistory {
    std::string ExpireAt;
    std::int64_t Amount = 0;
    static const Schema& Keys();
};
using VELLCashExpiryHistory = MobileCashExpiryHistory;

struct CouponResult {
    /// Units by product id.
    OrderedMap<std::string, std::int64_t> Products;
    static const Schema& Keys();
};

struct UseCouponRequest {
    std::string Pin;
    static const Schema& Keys();
};

} // namespace VEXO::Server
