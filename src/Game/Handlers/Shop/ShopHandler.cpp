#include "Game/Handlers/Shop/ShopHandler.h"

#include "Engine/Base/Unicode.h"

namespace VEXO::Game {

ShopHandler::ItemRemainInfo ShopHandler::GetItemRemainInfo(const Ref<Server::ShopProduct>& product,
                                                           const Ref<Server::ShopPurchaseInfo>& purchaseInfo) {
    if (!product || !purchaseInfo)
        return {};
    const auto limit = product->Limit ? *product->Limit : Server::ShopProduct_Limit{};
    ItemRemainInfo info;
    if (limit.CountDaily)
        info = {static_cast<int>(*limit.CountDaily), static_cast<int>(purchaseInfo->CountDaily.value_or(0))};
    else if (limit.CountPerAccount)
        info = {static_cast<int>(*limit.CountPerAccount), static_cast<int>(purchaseInfo->CountPerAccount.value_or(0))};

    const bool isSoldOut = limit.Count && purchaseInfo->Count && *purchaseInfo->Count >= *limit.Count;
    info.IsRemaining = !isSoldOut && (info.MaxCount < 1 || info.CurrentCount < info.MaxCount);
    return info;
}

bool ShopHandler::HasAnyLimits(const Ref<Server::ShopProduct>& product, const PurchaseInfosById& purchaseInfos) {
    const auto purchaseInfo = purchaseInfos.ValueOr(product->Productid);
    if (!purchaseInfo)
        return false;
    if (product->Limit && product->Limit->Time)
        return true;
    const ItemRemainInfo info = GetItemRemainInfo(product, purchaseInfo);
    return info.MaxCount > 0 && info.CurrentCount <= info.MaxCount;
}

CurrencyItemID ShopHandler::GetCurrencyItemId(std::string_view code) {
    static const OrderedMap<std::string, CurrencyItemID> currencies{
        {"BP", CurrencyItemID::Bp},
        {"FAN", CurrencyItemID::Fan},
        {"VELLCASH", CurrencyItemID::VellCash},
        {"VC", CurrencyItemID::VellCash},
        {"CASH", CurrencyItemID::Cash},
        {"STARPOINT", CurrencyItemID::Starpoint},
        {"SP", CurrencyItemID::Starpoint},
        {"MOBILECASH", CurrencyItemID::MobileCash},
        {"CP", CurrencyItemID::CoachingPoint},
        {"EXCLUSIVECURRENCY", CurrencyItemID::ExclusiveCurrency},
        {"EC", CurrencyItemID::ExclusiveCurrency},
        {"TROPHY", CurrencyItemID::Trophy},
        {"SC", CurrencyItemID::SupportersCoin},
        {"TC", CurrencyItemID::TrainingCoin},
        {"MC", CurrencyItemID::Mc},
    };
    return currencies.ValueOr(Unicode::ToUpper(code), CurrencyItemID::Bp);
}

} // namespace VEXO::Game
