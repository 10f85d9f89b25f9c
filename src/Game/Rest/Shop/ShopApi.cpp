/*
 * Fetches shop contents, buys products and carries mobile-cash purchases through their buyable,
 * delivery and restore calls, along with VIP notices and coupons. Product ids go either into the
 * path or, for lists, into the body. Errors are handled by the defaults unless a call suppresses
 * them, and the VIP notices discard their outcome altogether.
 */
#include "Game/Rest/Shop/ShopApi.h"

#include "Server/CommonRecords.h"

namespace VEXO::Game {

// Version 12 requests "/m/shop/info?ver=12"; zero or a negative number leaves the query out.
ApiTask<> ShopApi::GetShop(std::int64_t shopVersion, std::optional<ReadAhead> ahead) {
    return GetResult(PushGet(shopVersion > 0 ? Path("/m/shop/info?ver={}", shopVersion) : Path("/m/shop/info"), ahead));
}

// Only -1 means no version here, so 0 is sent as "?ver=0", unlike in GetShop. The path also ends
// in a slash before the query, and the reply's records are returned to the caller.
ApiTask<Server::ExtendedBaseResponse> ShopApi::GetShopInfo(int version) {
    const RestPath path = version == -1 ? Path("/m/shop/info/") : Path("/m/shop/info/?ver={}", version);
    return GetResult<Server::ExtendedBaseResponse>(Provider().PushGetAsync(path));
}

// Sends the same record as PostPurchaseInfo to a different path. Both are POSTs because the id
// list is in the body, and both are marked as reads.
ApiTask<> ShopApi::FetchProductInfo(const std::vector<std::int64_t>& productIds) {
    return GetResult(
        Provider().SendPostAsync("/shop/product/info", Server::FetchProductInfoRequest{productIds}).AsRead());
}

ApiTask<> ShopApi::PostPurchaseInfo(const std::vector<std::int64_t>& productIds) {
    return GetResult(
        Provider().PushPostAsync("/m/shop/purchase/info", Server::FetchProductInfoRequest{productIds}).AsRead());
}

ApiTask<Server::TargetShopItemsResponse> ShopApi::GetTargetShopItems() {
    return GetResult<Server::TargetShopItemsResponse>(Provider().PushGetAsync("/shop/targeted/popup"));
}

ApiRequest<> ShopApi::PostBuy(std::int64_t productId, int count, std::int64_t starPoints, CashShopSource source,
                              int reason) {
    Server::ShopItemBuyRequest body{.Count = count, .StarPoints = starPoints, .Reason = reason};
    // MobileCash is expressed by leaving PurchaseSource at its default; any other source is sent
    // as its enum number. Renumbering CashShopSource would therefore change what the server
    // receives.
    if (source != CashShopSource::MobileCash)
        body.PurchaseSource = static_cast<int>(source);
    return As(Provider().PushPostAsync(Path("/m/shop/buy/{}", productId), body));
}

ApiTask<> ShopApi::GetMobilecashInfo() {
    return GetResult(Provider().PushGetAsync("/m/shop/mobilecash/info"));
}

// Leaves a server refusal to the caller, as the delivery call does.
ApiRequest<Server::ExtendedBaseResponse> ShopApi::GetMobilecashBuyable(const std::string& productId) {
    const RestPath path = Path("/m/shop/mobilecash/buyable/{}", productId);
    return As<Server::ExtendedBaseResponse>(
        Provider().PushGetAsync(path).WithErrorHandling(ErrorHandlingConfig::SuppressServer()));
}

// The product id goes into the path and the purchase record into the body, so the caller must keep
// the two in step.
ApiRequest<> ShopApi::PostMobileCashDelivery(const std::string& productId,
                                             const Server::ShopMobileCashDeliveryRequest& purchase) {
    const RestPath path = Path("/m/shop/mobilecash/delivery/{}", productId);
    return As(Provider().PushPostAsync(path, purchase).WithErrorHandling(ErrorHandlingConfig::SuppressServer()));
}

// Unlike delivery, this keeps the default error handling.
ApiTask<> ShopApi::PostMobileCashRestore(const std::string& productId,
                                         const Server::ShopMobileCashRestoreRequest& purchase) {
    return GetResult(Provider().PushPostAsync(Path("/m/shop/mobilecash/restore/{}", productId), purchase));
}

// Nothing is returned, so the caller cannot wait for the notice or learn whether it arrived.
void VipSystemApi::NotifyMobileVipExpiredOnClient() {
    GetResult(Provider().SendPostAsync("/account/mvip/expiration", Server::EmptyRequest{})).Forget();
}

// The event type goes out as its enum number, which makes the values of VipSystemEventType part of
// the exchange with the server.
void VipSystemApi::SynchronizeVipState(VipSystemEventType eventType, const std::string& vipLevel) {
    const Server::VipCheckRequest body{static_cast<int>(eventType), vipLevel};
    GetResult(Provider().SendPostAsync("/account/premium", body)).Forget();
}

// All error handling is suppressed, so the caller has to report a rejected pin as well as a failed
// connection.
ApiRequest<> CouponApi::UseCoupon(const std::string& pin) {
    return As(Provider()
                  .PushPutAsync("/m/coupon/use", Server::UseCouponRequest{pin})
                  .WithErrorHandling(ErrorHandlingConfig::SuppressAll()));
}

} // namespace VEXO::Game
