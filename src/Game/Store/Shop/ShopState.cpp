/*
 * Applies shop actions to ShopState, which the shop's flow reads back. A catalogue update replaces
 * the product list and derives the chain, targeted and VIP lists from it, while product details
 * and purchase counters also collect in caches by product number. Selection actions lock and
 * unlock the screen, and the tab actions track which tab is current and whether its data has come.
 * The lookups resolve product numbers against the catalogue, or against the cached details as
 * well.
 */
#include "Game/Store/Shop/ShopState.h"

#include "Core/Utils/RichTextConverter.h"
#include "Game/Store/Publisher/PublisherActions.h"

#include <algorithm>

namespace VEXO::Game {
namespace {

// Works on its own copy of the list, so the caller's catalogue keeps its order and content. The
// order applies to the product number: 4, 9, 6 become 9, 6, 4 with std::greater and 4, 6, 9 with
// std::less.
template <class Order>
ShopProductList OfCategory(ShopProductList products, std::string_view category, Order idOrder) {
    std::erase_if(products, [&](const auto& product) { return product->Category != category; });
    std::ranges::stable_sort(products, idOrder, [](const auto& product) { return product->Productid; });
    return products;
}

// Gives null for a number that the list does not hold, so callers must test the result.
Ref<Server::ShopProduct> Find(const ShopProductList& products, std::int64_t productId) {
    const auto found = std::ranges::find(products, productId, [](const auto& product) { return product->Productid; });
    return found == products.end() ? nullptr : *found;
}

void OnShopProductsUpdated(const ShopProductsUpdatedAction& action, ShopState& state) {
    const ShopProductList& products = action.ShopProducts;
    // The tags are converted in the product objects themselves, which the lists share by
    // reference. Doing it before the lists are built gives the catalogue and the three lists drawn
    // from it the same text.
    for (const auto& product : products)
        product->Productdesc = Core::RichTextConverter::ConvertRichTextTags(product->Productdesc);
    state.ShopProducts.GetForChange() = products;
    state.ChainProducts = OfCategory(products, ShopConstants::ProductCategoryTypeChain, std::greater());
    state.TargetedProducts = OfCategory(products, ShopConstants::ProductCategoryTypeTargeted, std::greater());
    state.VipProducts = OfCategory(products, "vip", std::less());
}

// Changes a copy of the map and then swaps the pointer, so that whoever still holds the earlier
// map sees it unchanged and the new state shows up as a new pointer.
void SetTabLoaded(ShopState& state, ShopScreenTab tab, bool isLoaded) {
    auto loaded = std::make_shared<OrderedMap<ShopScreenTab, bool>>(*state.TabDataLoaded.Get());
    loaded->insert_or_assign(tab, isLoaded);
    state.TabDataLoaded = std::move(loaded);
}

/// Opening a tab makes it wait for its data again.
template <ShopScreenTab Tab>
void OnTabOpened(ShopState& state) {
    SetTabLoaded(state, Tab, false);
}

// The three values belong together: the source is kept for a later purchase, and the tab is both
// forced and current. ShopScreenClosedAction undoes them together.
void ForceTab(ShopState& state, ShopScreenTab tab, CashShopSource source) {
    state.CustomVipBuySource = source;
    state.ForcedOpenedTab = tab;
    state.CurrentShopTab = tab;
}

} // namespace

// The result follows the order of the numbers asked for and leaves out unknown ones, so it may be
// shorter than the request or empty. It searches the catalogue alone, unlike GetProductInfo, which
// is also given the cached details.
ShopProductList ShopState::GetShopProducts(const std::vector<std::int64_t>& productIds) const {
    ShopProductList products;
    for (const std::int64_t id : productIds) {
        if (const auto product = Find(ShopProducts, id))
            products.push_back(product);
    }
    return products;
}

Ref<Server::ShopProduct> ShopState::GetProductInfo(std::int64_t productId) const {
    return ShopHandler::GetProductInfo(productId, CachedShopProductInfos, ShopProducts);
}

bool ShopState::IsTabDataLoaded(ShopScreenTab tab) const {
    // A tab without an entry counts as not loaded, so the map need not be filled in advance.
    return TabDataLoaded->ValueOr(tab, false);
}

void ShopState::Store::OnActivated() {
    Register([](const ShopDisplayUpdatedAction& action, ShopState& state) { state.ShopDisplay = action.Display; });
    // The list holds just the latest answer, while the cache keeps earlier products and overwrites
    // those that come again. After answers with 1 and 2, then 2 and 3, the list has 2 and 3 and
    // the cache has 1, 2 and 3.
    Register([](const ShopProductInfosUpdatedAction& action, ShopState& state) {
        state.ShopProductInfos.GetForChange() = action.ShopProductInfos;
        for (const auto& product : action.ShopProductInfos)
            state.CachedShopProductInfos.insert_or_assign(product->Productid, product);
    });
    Register(OnShopProductsUpdated);
    Register([](const CurrencyShopProductsUpdatedAction& action, ShopState& state) {
        state.CurrencyProducts.GetForChange() = action.ShopProducts;
    });
    // Counters gather in the same way, so a request for one product leaves the cached counters of
    // the others in place for sorting and limit checks.
    Register([](const ShopPurchaseInfosUpdatedAction& action, ShopState& state) {
        state.ShopPurchaseInfos = action.ShopPurchaseInfos;
        for (const auto& info : action.ShopPurchaseInfos)
            state.CachedShopPurchaseInfos.insert_or_assign(info->Productid, info);
    });
    Register([](const ShopTargetedInfoUpdatedAction& action, ShopState& state) {
        state.ShopTargetedInfo = action.ShopTargetedInfo;
    });
    Register([](const ShopHotAndNewProductsUpdatedAction& action, ShopState& state) {
        state.HotAndNewProducts = action.HotAndNewProducts;
    });
    // The screen stays locked from here until the selection has run its course, which keeps it
    // closed to input while the flow waits for requests.
    Register([](const ShopProductSelectedAction& action, ShopState& state) {
        state.SelectedShopProducts = action.ShopProducts;
        state.ShopScreenState = ScreenState::Locked;
        state.PersistentShopPopup = action.PersistentShopPopup;
    });
    // The two ends of a selection: it finished in the shop, or it was passed to the platform's
    // billing. An end that dispatches neither would leave the screen locked.
    Register<ProductSelectionSequenceFinishedAction, PubPurchaseRequestAction>(
        [](ShopState& state) { state.ShopScreenState = ScreenState::Unlocked; });
    // The selection is a copy of the action's list, so forgetting it leaves the list of whoever dispatched it alone.
    Register<PurchaseSequenceFinishedAction>([](ShopState& state) {
        state.SelectedShopProducts.clear();
        state.PersistentShopPopup = false;
    });
    Register([](const StoreItemsTabProductsFilteredAction& action, ShopState& state) {
        state.FilteredItemsTab = action.FilteredProducts;
    });
    // Stores the filter only; the flow's FilterItemsTab then builds the list from it.
    Register([](const StoreItemsTabProductsNewFilterSelectedAction& action, ShopState& state) {
        state.CurrentItemsFilter = action.SelectedFilter;
    });
    Register([](const GoToVipShopTabAction& action, ShopState& state) {
        ForceTab(state, ShopScreenTab::VipTab, action.Source);
    });
    Register([](const GoToMobileVipShopTabAction& action, ShopState& state) {
        ForceTab(state, ShopScreenTab::CurrencyTab, action.Source);
    });
    // Each opening resets its tab to not loaded, even if it was loaded before. The flow sets it
    // back with UpdateTabDataLoadingAction when its requests have ended.
    Register<ShopHotAndNewProductsTabOpenedAction>(&OnTabOpened<ShopScreenTab::HotAndNewTab>);
    Register<ShopVipProductsTabOpenedAction>(&OnTabOpened<ShopScreenTab::VipTab>);
    Register<ShopCurrencyProductsTabOpenedAction>(&OnTabOpened<ShopScreenTab::CurrencyTab>);
    Register<ShopPackagesProductsTabOpenedAction>(&OnTabOpened<ShopScreenTab::PackageTab>);
    Register<ShopItemsProductsTabOpenedAction>(&OnTabOpened<ShopScreenTab::ItemTab>);
    Register<ShopChainProductsTabOpenedAction>(&OnTabOpened<ShopScreenTab::ChainPackageTab>);
    Register<ShopTargetedProductsTabOpenedAction>(&OnTabOpened<ShopScreenTab::TargetShopTab>);
    Register([](const UpdateTabDataLoadingAction& action, ShopState& state) {
        SetTabLoaded(state, action.Tab, action.IsLoaded);
    });
    // Forgets the forced tab and the purchase source, so that the next visit to the shop does not
    // inherit them from this one.
    Register<ShopScreenClosedAction>([](ShopState& state) {
        state.CustomVipBuySource.reset();
        state.ForcedOpenedTab.reset();
        state.CurrentShopTab = ShopScreenTab::None;
    });
    Register([](const ShopScreenTabRequestedAction& action, ShopState& state) { state.CurrentShopTab = action.Tab; });
}

} // namespace VEXO::Game
