#pragma once

#include "Core/Store/BaseStore.h"
#include "Game/Handlers/Shop/ShopHandler.h"
#include "Game/Store/Shop/ShopActions.h"
#include "Server/ShopRecords.h"

namespace VEXO::Game {

/// The shop's catalogue and the lists of its tabs. The lists share their products with the catalogue.
struct ShopState : Core::Store::BaseState {
    class Store;

    static constexpr auto ShopCurrentTabDataGroup = "ShopCurrentTab";
    static constexpr auto ShopProductInfosDataGroup = "ShopProductInfos";
    static constexpr auto ShopProductTabsDataGroup = "ShopProductTabs";

    /// Everything ever received, by product number.
    ShopProductsById CachedShopProductInfos;
    PurchaseInfosById CachedShopPurchaseInfos;
    /// The last batch of each.
    DataGroup<ShopProductList> ShopProductInfos{this, ShopProductInfosDataGroup};
    std::vector<Ref<Server::ShopPurchaseInfo>> ShopPurchaseInfos;

    Ref<Server::ShopDisplay> ShopDisplay = MakeRef<Server::ShopDisplay>();
    Ref<Server::ShopTargetedInfo> ShopTargetedInfo = MakeRef<Server::ShopTargetedInfo>();

    DataGroup<ShopProductList> ShopProducts{this, ShopProductTabsDataGroup};
    DataGroup<ShopProductList> HotAndNewProducts{this, ShopProductTabsDataGroup};
    DataGroup<ShopProductList> ChainProducts{this, ShopProductTabsDataGroup};
    DataGroup<ShopProductList> TargetedProducts{this, ShopProductTabsDataGroup};
    DataGroup<ShopProductList> VipProducts{this, ShopProductTabsDataGroup};
    DataGroup<ShopProductList> FilteredItemsTab{this, ShopProductTabsDataGroup};
    /// What this build's store sells for real money, with the store's prices.
    DataGroup<ShopProductList> CurrencyProducts{this, ShopProductTabsDataGroup};
    StoreItemsTabFilters CurrentItemsFilter = StoreItemsTabFilters::All;
    /// Whether the counters and item rows that each tab waits for have arrived; a tab not listed has not loaded.
    DataGroup<std::shared_ptr<const OrderedMap<ShopScreenTab, bool>>> TabDataLoaded{
        this, ShopProductTabsDataGroup, std::make_shared<const OrderedMap<ShopScreenTab, bool>>()};

    /// The selection being bought. The screen is locked while it is being handled.
    ShopProductList SelectedShopProducts;
    ScreenState ShopScreenState = ScreenState::Unlocked;
    /// The purchase popup comes back after a failed or finished purchase.
    bool PersistentShopPopup = false;

    DataGroup<ShopScreenTab> CurrentShopTab{this, ShopCurrentTabDataGroup, ShopScreenTab::None};
    /// Set when the shop is entered from a VIP offer: where it opens, and what its purchases report.
    std::optional<ShopScreenTab> ForcedOpenedTab;
    std::optional<CashShopSource> CustomVipBuySource;

    /// From the catalogue, in the order of the ids; those that it lacks are skipped.
    ShopProductList GetShopProducts(const std::vector<std::int64_t>& productIds) const;
    /// The product's details, or else its catalogue entry; empty when there is neither.
    Ref<Server::ShopProduct> GetProductInfo(std::int64_t productId) const;
    bool IsTabDataLoaded(ShopScreenTab tab) const;
};

class ShopState::Store final : public Core::Store::BaseStore<ShopState> {
    void OnActivated() override;
};

} // namespace VEXO::Game
