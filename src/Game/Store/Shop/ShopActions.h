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

/// `Locked` while a product selection is being handled: the grid tabs take no taps then.
enum class ScreenState { Unlocked, Locked };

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
/// The products and chains that inbox items name.
struct ShopProductInfoRequestedAction {
    std::vector<std::int64_t> ProductIds;
};

// The shop screen and its tabs.

struct ShopScreenTabRequestedAction {
    ShopScreenTab Tab = ShopScreenTab::None;
};
struct ShopScreenClosedAction {};

/// A tab and the products that it shows, whose counters and item rows it waits for.
struct ShopTabProducts {
    ShopScreenTab Tab = ShopScreenTab::None;
    std::vector<std::int64_t> ProductIds;
};

template <ShopScreenTab OpenedTab>
struct ShopProductsTabOpened {
    std::vector<std::int64_t> ProductIds;
    ShopTabProducts GetData() const { return {OpenedTab, ProductIds}; }
};
using ShopHotAndNewProductsTabOpenedAction = ShopProductsTabOpened<ShopScreenTab::HotAndNewTab>;
using ShopCurrencyProductsTabOpenedAction = ShopProductsTabOpened<ShopScreenTab::CurrencyTab>;
using ShopPackagesProductsTabOpenedAction = ShopProductsTabOpened<ShopScreenTab::PackageTab>;
using ShopItemsProductsTabOpenedAction = ShopProductsTabOpened<ShopScreenTab::ItemTab>;
using ShopTargetedProductsTabOpenedAction = ShopProductsTabOpened<ShopScreenTab::TargetShopTab>;
/// Waits for item rows alone.
struct ShopVipProductsTabOpenedAction {
    std::vector<std::int64_t> ProductIds;
};
struct ShopChainProductsTabOpenedAction {};
struct UpdateTabDataLoadingAction {
    ShopScreenTab Tab = ShopScreenTab::None;
    bool IsLoaded = false;
};

// A selection and its purchase.

struct ShopProductSelectedAction {
    ShopProductList ShopProducts;
    CashShopSource Source = CashShopSource::MobileCash;
    /// The purchase popup comes back after a failed or finished purchase.
    bool PersistentShopPopup = false;
};
struct CurrencyShopProductSelectedAction {
    Ref<Server::ShopProduct> ShopProduct;
};
struct ShopItemProceedPurchaseAction {
    int Quantity = 0;
    std::int64_t UsedStarPoints = 0;
    /// What is bought, when it is not the first of the selection.
    Ref<Server::ShopProduct> DataToGoBack;
    std::string TypeToGoBack;
    CashShopSource Source = CashShopSource::MobileCash;
    /// Buys under another id, as a chain's step is bought under the chain's.
    std::optional<std::int64_t> OverrideProductId;
};
/// The selection has been handled without the platform's billing.
struct ProductSelectionSequenceFinishedAction {};
/// The purchase popup has been closed.
struct PurchaseSequenceFinishedAction {};
struct ShopPurchaseConfirmationPopupNavigatedToItemsScreenAction {};
/// A main screen's offer waits until its forced guide is done.
struct TargetedProductsBlockedByTutorialAction {};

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
