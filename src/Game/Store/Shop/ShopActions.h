#pragma once

#include "Engine/Base/Ref.h"
#include "Game/ConstantData/ShopConstants.h"

#include <optional>
#include <string>
#include <vector>

namespace VEXO::Server {
struct ShopDisplay;
struct ShopProduct;
struct ShopPurchaseInfo;
struct ShopTargetedInfo;
} // namespace VEXO::Server

namespace VEXO::Game {

using ShopProductList = std::vector<Ref<Server::ShopProduct>>;

enum class ShopScreenTab {
    None = -1,
    HotAndNewTab,
    VipTab,
    CurrencyTab,
    PackageTab,
    ItemTab,
    ChainPackageTab,
    TargetShopTab,
    Event0Tab,
    Event1Tab,
    Event2Tab,
};

enum class StoreItemsTabFilters { All, PlayerPack, SpecialOffer, Use };

/// Why the currency charge popup was opened.
enum class BillingSource { None = -1, ShopCharge, QuickCharge, BuyProduct, BuyStamina, WebMallCharge };

// What the server sends, and the lists that follow from it.

struct ShopDisplayUpdatedAction {
    Ref<Server::ShopDisplay> Display;
};
struct ShopProductsUpdatedAction {
    ShopProductList ShopProducts;
};
struct ShopProductInfosUpdatedAction {
    ShopProductList ShopProductInfos;
};
struct ShopPurchaseInfosUpdatedAction {
    std::vector<Ref<Server::ShopPurchaseInfo>> ShopPurchaseInfos;
};
struct ShopTargetedInfoUpdatedAction {
    Ref<Server::ShopTargetedInfo> ShopTargetedInfo;
};
struct ShopHotAndNewProductsUpdatedAction {
    ShopProductList HotAndNewProducts;
};
struct CurrencyShopProductsUpdatedAction {
    ShopProductList ShopProducts;
};
struct StoreItemsTabProductsFilteredAction {
    ShopProductList FilteredProducts;
};

// What other screens ask of the shop.

struct GoToVipShopTabAction {
    CashShopSource Source{};
};
/// The mobile VIP is sold on the currency tab.
struct GoToMobileVipShopTabAction {
    CashShopSource Source{};
};
struct OpenCurrencyChargePopupAction {
    BillingSource Source = BillingSource::None;
};
struct StoreItemsTabProductsNewFilterSelectedAction {
    StoreItemsTabFilters SelectedFilter{};
};

} // namespace VEXO::Game
