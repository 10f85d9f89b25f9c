#include "Game/Store/Shop/ShopState.h"

#include "Core/Utils/RichTextConverter.h"

#include <algorithm>

namespace VEXO::Game {
namespace {

template <class Order>
ShopProductList OfCategory(ShopProductList products, std::string_view category, Order idOrder) {
    std::erase_if(products, [&](const auto& product) { return product->Category != category; });
    std::ranges::stable_sort(products, idOrder, [](const auto& product) { return product->Productid; });
    return products;
}

Ref<Server::ShopProduct> Find(const ShopProductList& products, std::int64_t productId) {
    const auto found = std::ranges::find(products, productId, [](const auto& product) { return product->Productid; });
    return found == products.end() ? nullptr : *found;
}

void OnShopProductsUpdated(const ShopProductsUpdatedAction& action, ShopState& state) {
    const ShopProductList& products = action.ShopProducts;
    for (const auto& product : products)
        product->Productdesc = Core::RichTextConverter::ConvertRichTextTags(product->Productdesc);
    state.ShopProducts.GetForChange() = products;
    state.ChainProducts = OfCategory(products, ShopConstants::ProductCategoryTypeChain, std::greater());
    state.TargetedProducts = OfCategory(products, ShopConstants::ProductCategoryTypeTargeted, std::greater());
    state.VipProducts = OfCategory(products, "vip", std::less());
}

void ForceTab(ShopState& state, ShopScreenTab tab, CashShopSource source) {
    state.CustomVipBuySource = source;
    state.ForcedOpenedTab = tab;
    state.CurrentShopTab = tab;
}

} // namespace

ShopProductList ShopState::GetShopProducts(const std::vector<std::int64_t>& productIds) const {
    ShopProductList products;
    for (const std::int64_t id : productIds) {
        if (const auto product = Find(ShopProducts, id))
            products.push_back(product);
    }
    return products;
}

Ref<Server::ShopProduct> ShopState::GetProductInfo(std::int64_t productId) const {
    const auto* details = CachedShopProductInfos.TryGet(productId);
    return details ? *details : Find(ShopProducts, productId);
}

void ShopState::Store::OnActivated() {
    Register([](const ShopDisplayUpdatedAction& action, ShopState& state) { state.ShopDisplay = action.Display; });
    Register([](const ShopProductInfosUpdatedAction& action, ShopState& state) {
        state.ShopProductInfos.GetForChange() = action.ShopProductInfos;
        for (const auto& product : action.ShopProductInfos)
            state.CachedShopProductInfos.insert_or_assign(product->Productid, product);
    });
    Register(OnShopProductsUpdated);
    Register([](const CurrencyShopProductsUpdatedAction& action, ShopState& state) {
        state.CurrencyProducts.GetForChange() = action.ShopProducts;
    });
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
    Register([](const StoreItemsTabProductsFilteredAction& action, ShopState& state) {
        state.FilteredItemsTab = action.FilteredProducts;
    });
    Register([](const StoreItemsTabProductsNewFilterSelectedAction& action, ShopState& state) {
        state.CurrentItemsFilter = action.SelectedFilter;
    });
    Register([](const GoToVipShopTabAction& action, ShopState& state) {
        ForceTab(state, ShopScreenTab::VipTab, action.Source);
    });
    Register([](const GoToMobileVipShopTabAction& action, ShopState& state) {
        ForceTab(state, ShopScreenTab::CurrencyTab, action.Source);
    });
}

} // namespace VEXO::Game
