#pragma once

#include "Engine/Base/OrderedMap.h"
#include "Game/ConstantData/CurrencyItemID.h"
#include "Server/ShopRecords.h"

namespace VEXO::Game {

using PurchaseInfosById = OrderedMap<std::int64_t, Ref<Server::ShopPurchaseInfo>>;

/// The rules of a product's purchase limits.
class ShopHandler {
public:
    struct ItemRemainInfo {
        /// 0 when there is no limit.
        int MaxCount = 0;
        int CurrentCount = 0;
        bool IsRemaining = false;
    };

    /// The user's own limit, of which the daily one wins. Nothing remains either once the server has sold out, or
    /// while the product or its counters are missing.
    static ItemRemainInfo GetItemRemainInfo(const Ref<Server::ShopProduct>& product,
                                            const Ref<Server::ShopPurchaseInfo>& purchaseInfo);
    /// False until the product's counters have arrived.
    static bool HasAnyLimits(const Ref<Server::ShopProduct>& product, const PurchaseInfosById& purchaseInfos);
    /// The currency of a price type such as "BP" or "tc", in any letter case; BP for a code that it does not know.
    static CurrencyItemID GetCurrencyItemId(std::string_view code);
};

} // namespace VEXO::Game
