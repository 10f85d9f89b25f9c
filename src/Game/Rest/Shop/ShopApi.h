#pragma once

#include "Game/ConstantData/ShopConstants.h"
#include "Game/Rest/Api.h"
#include "Server/ShopRecords.h"

namespace VEXO::Game {

/// The shop's catalogue, purchases with game currency, and reports of purchases in the platform's store.
class ShopApi final : public BaseApi {
public:
    /// A version below 1 asks for the whole shop.
    ApiTask<> GetShop(std::int64_t shopVersion, std::optional<ReadAhead> ahead = {});
    /// Version -1 asks for the whole shop.
    ApiTask<Server::ExtendedBaseResponse> GetShopInfo(int version);
    ApiTask<> FetchProductInfo(const std::vector<std::int64_t>& productIds);
    /// Asks how often the user has bought these products.
    ApiTask<> PostPurchaseInfo(const std::vector<std::int64_t>& productIds);
    ApiTask<Server::TargetShopItemsResponse> GetTargetShopItems();
    ApiRequest<> PostBuy(std::int64_t productId, int count, std::int64_t starPoints, CashShopSource source, int reason);

    ApiTask<> GetMobilecashInfo();
    /// A refusal is the caller's to show.
    ApiRequest<Server::ExtendedBaseResponse> GetMobilecashBuyable(const std::string& productId);
    /// A refusal is the caller's to show.
    ApiRequest<> PostMobileCashDelivery(const std::string& productId,
                                        const Server::ShopMobileCashDeliveryRequest& purchase);
    ApiTask<> PostMobileCashRestore(const std::string& productId, const Server::ShopMobileCashRestoreRequest& purchase);
};

/// Reports on VIP expiry. Only the central error handler hears of a failure.
class VipSystemApi final : public BaseApi {
public:
    void NotifyMobileVipExpiredOnClient();
    void SynchronizeVipState(VipSystemEventType eventType, const std::string& vipLevel);
};

/// Redeems coupons.
class CouponApi final : public BaseApi {
public:
    /// Fails silently. What the coupon gave arrives as the resource `UseCouponResult`.
    ApiRequest<> UseCoupon(const std::string& pin);
};

} // namespace VEXO::Game
