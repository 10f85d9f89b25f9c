#pragma once

#include "Engine/Base/BigInteger.h"
#include "Engine/Base/OrderedMap.h"
#include "Game/ConstantData/CurrencyItemID.h"
#include "Game/ConstantData/StaticTables.h"
#include "Game/GameConfig.h"
#include "Server/AccountRecords.h"
#include "Server/ErrorCodes.h"
#include "Server/ShopRecords.h"

namespace VEXO::Server {
struct Account;
struct StaticITEM;
} // namespace VEXO::Server

namespace VEXO::Game {

using PurchaseInfosById = OrderedMap<std::int64_t, Ref<Server::ShopPurchaseInfo>>;
using ShopProductsById = OrderedMap<std::int64_t, Ref<Server::ShopProduct>>;

/// The rules of the shop: currencies and balances, a product's name, its time and count limits, chains, and the
/// balance check before a purchase.
class ShopHandler {
public:
    struct ItemRemainInfo {
        /// 0 when there is no limit.
        int MaxCount = 0;
        int CurrentCount = 0;
        bool IsRemaining = false;
    };

    struct CurrencyCheckResult {
        bool IsEnough = false;
        std::string ErrorKey;
        std::optional<Server::ErrorCodeGameServer> ErrorCode;
        /// Balance and star points less the price: negative when short.
        BigInteger LeftCurrency;
    };

    /// The currency of a price type such as "BP" or "vellcash", in any letter case; BP for a code that it does not
    /// know.
    static CurrencyItemID GetCurrencyItemId(std::string_view code);
    static BigInteger GetCurrentCurrency(CurrencyItemID id, const Server::RawAccount_Currency& currency);
    /// In plain decimal; "0" for a currency that it does not know.
    static std::string GetCurrentCurrencyString(CurrencyItemID id, const Server::RawAccount_Currency& currency);
    /// Whether star points may pay part of the price.
    static bool CanCurrencyBeCombined(const Server::ShopProduct& product);

    /// Their numbers, in their order.
    static std::vector<std::int64_t> ProductIds(const std::vector<Ref<Server::ShopProduct>>& products);
    /// The product's details, or else the first catalogue entry of that id; empty when there is neither.
    static Ref<Server::ShopProduct> GetProductInfo(std::int64_t productId, const ShopProductsById& infos,
                                                   const std::vector<Ref<Server::ShopProduct>>& products);
    /// The product's name, or the key "PRODUCTNAME_<id>" for one that is known nowhere.
    static std::string GetProductName(std::int64_t productId, const ShopProductsById& infos,
                                      const std::vector<Ref<Server::ShopProduct>>& products);

    /// Whether the product's purchase window is over; never without a window.
    static bool IsTimeLimitExceeded(const Server::ShopProduct& product, DateTime now);
    /// The user's own limit, of which the daily one wins; the server-wide one may end it too. Nothing remains while
    /// the product or its counters are missing.
    static ItemRemainInfo GetItemRemainInfo(const Ref<Server::ShopProduct>& product,
                                            const Ref<Server::ShopPurchaseInfo>& purchaseInfo);
    /// The limit over every user of the server.
    static ItemRemainInfo GetItemServerRemainInfo(const Ref<Server::ShopProduct>& product,
                                                  const Ref<Server::ShopPurchaseInfo>& purchaseInfo);
    /// False until the product's counters have arrived.
    static bool HasAnyLimits(const Ref<Server::ShopProduct>& product, const PurchaseInfosById& purchaseInfos);
    /// False until the product's counters have arrived.
    static bool IsLimitedProductPurchasable(const Ref<Server::ShopProduct>& product,
                                            const PurchaseInfosById& purchaseInfos);
    static bool IsProductLimited(const Server::ShopProduct& product);
    /// How many more the user may buy at once: the smallest remainder of the limits that the product has, at most
    /// the largest choice. Zero or less when nothing remains.
    static int GetRemainingPurchases(const Server::ShopProduct& product,
                                     const Ref<Server::ShopPurchaseInfo>& purchaseInfo);
    /// Whether a chain has been completed as often as it may be.
    static bool IsGivenChainPackageOver(const Server::ShopProduct& chain, const PurchaseInfosById& purchaseInfos);
    /// Whether the product grants a mobile VIP. Items whose rows are missing are logged and passed over.
    static bool IsMobileVipProduct(const Ref<Server::ShopProduct>& product, const IStaticTables& tables);

    /// The price against the balance of its currency and the star points put towards it.
    static CurrencyCheckResult CheckEnoughCurrency(const Server::RawAccount_Currency& currency, const BigInteger& price,
                                                   std::string_view currencyName, std::int64_t starPoints);
    /// Top VIP is sold only by a publisher that this build does not serve.
    static bool CanBuyTopVip(const Server::Account& account, SDK publisher);
};

} // namespace VEXO::Game
