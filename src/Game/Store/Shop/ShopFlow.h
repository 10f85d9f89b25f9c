#pragma once

#include "Core/Store/BaseFlow.h"
#include "Game/Store/Publisher/PublisherActions.h"
#include "Game/Store/Shop/ShopActions.h"

namespace VEXO::Game {

/// Keeps the shop's lists current: it takes in the server's catalogue, fetches the item rows that the products need,
/// and has the platform's store price those that cost real money.
class ShopFlow final : public Core::Store::BaseFlow {
    void OnActivated() override;

    Task<StoreItemsTabProductsFilteredAction> OnShopProductUpdated(ShopProductsUpdatedAction action);
    Task<ShopHotAndNewProductsUpdatedAction> OnShopDisplayUpdated(ShopDisplayUpdatedAction action);
    StoreItemsTabProductsFilteredAction FilterItemsTab() const;
    Task<CurrencyShopProductsUpdatedAction> UpdateCurrencyInfo(PubPurchaseInfoCompleteAction action);
    void OnPurchaseComplete(const PubPurchaseCompleteAction& action);
    /// The top-up popup stands in as "Not open yet" until it is built; this is the one place that opens it.
    static void OpenCurrencyPopup(const OpenCurrencyChargePopupAction& action);

    Task<> FetchItemsOf(const ShopProductList& products) const;
};

} // namespace VEXO::Game
