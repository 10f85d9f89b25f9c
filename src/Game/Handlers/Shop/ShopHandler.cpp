/*
 * Answers the shop's questions about currencies, products, limits and affordability from the
 * records passed in, and keeps no state between calls. The limit checks set the maxima in a
 * product's limit record against the counters in its purchase info, where a missing maximum means
 * no such limit. How missing counters are read differs from method to method, so check that before
 * swapping one for another. The balance check turns a price type into a currency id, reads that
 * balance and reports what would be left.
 */
#include "Game/Handlers/Shop/ShopHandler.h"

#include "Core/Logger/Loggers.h"
#include "Engine/Base/Unicode.h"
#include "Game/ConstantData/ShopConstants.h"
#include "Game/Handlers/Items/ItemsHandler.h"
#include "Server/AccountRecords.h"
#include "Server/Static/ItemRows.h"

#include <algorithm>
#include <fmt/format.h>

namespace VEXO::Game {
namespace {

// Gives products without a limit record one shared empty record, so callers can test each limit
// without a null check. It is static because a reference to it is returned; otherwise the
// reference points into the product and must not outlive its limit record.
const Server::ShopProduct_Limit& LimitOf(const Server::ShopProduct& product) {
    static const Server::ShopProduct_Limit none;
    return product.Limit ? *product.Limit : none;
}

// Makes no range check, so the counts passed in must fit an int.
int Narrow(std::int64_t value) {
    return static_cast<int>(value);
}

} // namespace

CurrencyItemID ShopHandler::GetCurrencyItemId(std::string_view code) {
    // The keys must be in capitals, because the lookup capitalizes the code first: "vellcash"
    // finds "VELLCASH". Several codes may share one currency, as "CASH" and "KALVOR" do.
    static const OrderedMap<std::string, CurrencyItemID> currencies{
        {"BP", CurrencyItemID::Bp},
        {"MONEY", CurrencyItemID::Bp},
        {"VELLCASH", CurrencyItemID::VellCash},
        {"CASH", CurrencyItemID::Cash},
        {"KALVOR", CurrencyItemID::Cash},
        {"STARPOINT", CurrencyItemID::Starpoint},
        {"MOBILECASH", CurrencyItemID::MobileCash},
        {"EXCLUSIVECURRENCY", CurrencyItemID::ExclusiveCurrency},
        {"TC", CurrencyItemID::TrainingCoin},
    };
    return currencies.ValueOr(Unicode::ToUpper(code), CurrencyItemID::Bp);
}

BigInteger ShopHandler::GetCurrentCurrency(CurrencyItemID id, const Server::RawAccount_Currency& currency) {
    using enum CurrencyItemID;
    switch (id) {
    case Bp:
        // This balance is held as text, and text that does not parse counts as zero.
        return BigInteger::TryParse(currency.Money).value_or(BigInteger());
    case Fan:
    case SupportersCoin:
        return currency.SupportersCoin;
    case VellCash:
        return currency.Vellcash;
    case Cash:
        return currency.Cash;
    case Starpoint:
        return currency.Starpoint;
    case MobileCash:
    case Mc:
        return currency.Mobilecash;
    case CoachingPoint:
        return currency.CoachingPoint;
    case ExclusiveCurrency:
        return currency.Exclusivecurrency;
    case Trophy:
        return currency.Trophy;
    case TrainingCoin:
        return currency.TrainingCoin;
    }
    // Reached by an id that has no case above; its balance reads as zero.
    return {};
}

std::string ShopHandler::GetCurrentCurrencyString(CurrencyItemID id, const Server::RawAccount_Currency& currency) {
    return GetCurrentCurrency(id, currency).ToString();
}

bool ShopHandler::CanCurrencyBeCombined(const Server::ShopProduct& product) {
    // Either bound is enough; the other may be absent.
    return product.MinSp.has_value() || product.MaxSp.has_value();
}

std::vector<std::int64_t> ShopHandler::ProductIds(const std::vector<Ref<Server::ShopProduct>>& products) {
    std::vector<std::int64_t> ids;
    for (const auto& product : products)
        ids.push_back(product->Productid);
    return ids;
}

Ref<Server::ShopProduct> ShopHandler::GetProductInfo(std::int64_t productId, const ShopProductsById& infos,
                                                     const std::vector<Ref<Server::ShopProduct>>& products) {
    // Being present in the map decides, so the list is searched only for an id that the map lacks.
    // The list's entries must not be null, since the search reads each one's id.
    if (const auto* details = infos.TryGet(productId))
        return *details;
    const auto found = std::ranges::find(products, productId, [](const auto& product) { return product->Productid; });
    return found == products.end() ? nullptr : *found;
}

std::string ShopHandler::GetProductName(std::int64_t productId, const ShopProductsById& infos,
                                        const std::vector<Ref<Server::ShopProduct>>& products) {
    const auto product = GetProductInfo(productId, infos, products);
    return product ? product->Productname : fmt::format("PRODUCTNAME_{}", productId);
}

bool ShopHandler::IsTimeLimitExceeded(const Server::ShopProduct& product, DateTime now) {
    const auto& time = LimitOf(product).Time;
    // The end moment itself already counts as exceeded.
    return time && now >= *time;
}

ShopHandler::ItemRemainInfo ShopHandler::GetItemRemainInfo(const Ref<Server::ShopProduct>& product,
                                                           const Ref<Server::ShopPurchaseInfo>& purchaseInfo) {
    if (!product || !purchaseInfo)
        return {};
    const auto& limit = LimitOf(*product);
    ItemRemainInfo info;
    // With a daily limit present, the per-account one is not looked at. A counter that is missing
    // counts as nothing bought.
    if (limit.CountDaily)
        info = {Narrow(*limit.CountDaily), Narrow(purchaseInfo->CountDaily.value_or(0))};
    else if (limit.CountPerAccount)
        info = {Narrow(*limit.CountPerAccount), Narrow(purchaseInfo->CountPerAccount.value_or(0))};
    // A maximum below 1 means no limit of the user's own. With 3 of 3 bought, 0 > 0 and 3 < 1 both
    // fail, so nothing remains; with no limit, 0 < 1 holds and the product stays available.
    info.IsRemaining = info.MaxCount - info.CurrentCount > 0 || info.MaxCount < 1;
    // The server-wide limit can only take availability away, and only when its counter is known:
    // 100 of 100 sold leaves 0, which ends it whatever the user has left.
    if (limit.Count && purchaseInfo->Count && *limit.Count - *purchaseInfo->Count < 1)
        info.IsRemaining = false;
    return info;
}

ShopHandler::ItemRemainInfo ShopHandler::GetItemServerRemainInfo(const Ref<Server::ShopProduct>& product,
                                                                 const Ref<Server::ShopPurchaseInfo>& purchaseInfo) {
    const std::optional<std::int64_t> count = product ? LimitOf(*product).Count : std::nullopt;
    ItemRemainInfo info{Narrow(count.value_or(0)), Narrow(purchaseInfo ? purchaseInfo->Count.value_or(0) : 0)};
    // Unlike in the user's own check, a limit of 0 is a real limit here and leaves nothing, and
    // missing purchase info counts as nothing sold.
    info.IsRemaining = !count || *count - info.CurrentCount > 0;
    return info;
}

bool ShopHandler::HasAnyLimits(const Ref<Server::ShopProduct>& product, const PurchaseInfosById& purchaseInfos) {
    const auto purchaseInfo = purchaseInfos.ValueOr(product->Productid);
    if (!purchaseInfo)
        return false;
    if (LimitOf(*product).Time)
        return true;
    const ItemRemainInfo info = GetItemRemainInfo(product, purchaseInfo);
    // A used-up limit still counts as a limit: 3 of 3 leaves 0, which passes. A server-wide limit
    // alone does not, as MaxCount then stays 0.
    return info.MaxCount > 0 && info.MaxCount - info.CurrentCount >= 0;
}

bool ShopHandler::IsLimitedProductPurchasable(const Ref<Server::ShopProduct>& product,
                                              const PurchaseInfosById& purchaseInfos) {
    const auto purchaseInfo = purchaseInfos.ValueOr(product->Productid);
    // Known counters on a product without limits give true, since a MaxCount of 0 leaves it
    // available.
    return purchaseInfo && GetItemRemainInfo(product, purchaseInfo).IsRemaining;
}

bool ShopHandler::IsProductLimited(const Server::ShopProduct& product) {
    const auto& limit = LimitOf(product);
    return limit.CountDaily || limit.Count || limit.CountPerAccount || limit.Time;
}

int ShopHandler::GetRemainingPurchases(const Server::ShopProduct& product,
                                       const Ref<Server::ShopPurchaseInfo>& purchaseInfo) {
    const auto& limit = LimitOf(product);
    const Server::ShopPurchaseInfo none;
    const Server::ShopPurchaseInfo& bought = purchaseInfo ? *purchaseInfo : none;
    // Starting from the largest choice caps the result, and each limit present can only lower it.
    // With 98 of 100 bought server-wide and 1 of 5 today, the remainders are 2 and 4, so at most 2
    // may be chosen.
    std::int64_t remaining = ShopConstants::MaxPurchaseSelectableCount;
    for (const auto& [max, count] :
         {std::pair(limit.Count, bought.Count), std::pair(limit.CountDaily, bought.CountDaily),
          std::pair(limit.CountPerAccount, bought.CountPerAccount)}) {
        if (max)
            remaining = std::min(remaining, *max - count.value_or(0));
    }
    return Narrow(remaining);
}

bool ShopHandler::IsGivenChainPackageOver(const Server::ShopProduct& chain, const PurchaseInfosById& purchaseInfos) {
    const auto info = purchaseInfos.ValueOr(chain.Productid);
    // A chain whose counters are unknown is treated as over.
    if (!info)
        return true;
    const auto& limit = LimitOf(chain);
    for (const auto& [max, count] : {std::pair(limit.Count, info->Count), std::pair(limit.CountDaily, info->CountDaily),
                                     std::pair(limit.CountPerAccount, info->CountPerAccount)}) {
        // The first limit that has both a maximum and a counter decides alone, in the order
        // server-wide, daily, per account. Being used up is not enough: with 1 of 1 bought, a Step
        // of 2 still keeps the chain open, and only a Step of 0 or none closes it.
        if (max && count)
            return *max - *count < 1 && info->Step.value_or(0) == 0;
    }
    return false;
}

bool ShopHandler::IsMobileVipProduct(const Ref<Server::ShopProduct>& product, const IStaticTables& tables) {
    if (!product)
        return false;
    return std::ranges::any_of(product->Items, [&](const auto& item) {
        const std::string code = std::to_string(item->Id);
        const auto row = tables.FindItemRow(code);
        if (!row)
            Core::Loggers::DefaultLogger.LogError("Static item with id=" + code + " is missing!");
        // A missing row only fails this item; the search goes on to the next one and stops at the
        // first mobile VIP.
        return row && ItemsHandler::IsMobileVipItem(*row);
    });
}

ShopHandler::CurrencyCheckResult ShopHandler::CheckEnoughCurrency(const Server::RawAccount_Currency& currency,
                                                                  const BigInteger& price,
                                                                  std::string_view currencyName,
                                                                  std::int64_t starPoints) {
    using enum CurrencyItemID;
    using Code = Server::ErrorCodeGameServer;
    const CurrencyItemID id = GetCurrencyItemId(currencyName);
    CurrencyCheckResult result;
    // Star points count one for one towards the price: a balance of 700 with 300 points against
    // 1000 leaves 0, which is enough, while 600 leaves -100, which is not.
    result.LeftCurrency = GetCurrentCurrency(id, currency) + BigInteger(starPoints) - price;
    result.IsEnough = result.LeftCurrency >= BigInteger();
    constexpr std::tuple<CurrencyItemID, const char*, Code> Shortages[] = {
        {Bp, "NOT_ENOUGH_MONEY", Code::NOT_ENOUGH_MONEY},
        {VellCash, "NOT_ENOUGH_VC", Code::NOT_ENOUGH_VC},
        {Cash, "NOT_ENOUGH_CASH", Code::NOT_ENOUGH_CASH},
        {Starpoint, "NOT_ENOUGH_STARPOINT", Code::NOT_ENOUGH_STARPOINT},
        {MobileCash, "NOT_ENOUGH_MC", Code::NOT_ENOUGH_MC},
        {ExclusiveCurrency, "NOT_ENOUGH_EXCLUSIVE_CURRENCY", Code::NOT_ENOUGH_EXCLUSIVE_CURRENCY},
    };
    // The error is filled in even when the balance suffices, so callers must go by IsEnough. A
    // currency without a row, such as the training coin, leaves the key empty and the code unset.
    for (const auto& [currencyId, key, code] : Shortages) {
        if (currencyId == id) {
            result.ErrorKey = key;
            result.ErrorCode = code;
        }
    }
    return result;
}

bool ShopHandler::CanBuyTopVip(const Server::Account& account, SDK publisher) {
    return account.VipDisplay && publisher == SDK::Selmir;
}

} // namespace VEXO::Game
