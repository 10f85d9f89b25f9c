#include "Game/Store/Shop/ShopFlow.h"

#include "Game/GameConfig.h"
#include "Game/Handlers/Shop/ShopHandler.h"
#include "Game/Navigation/GenericPopups.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Rest/StaticData/StaticDataApiWrapper.h"
#include "Game/Store/Shop/ShopState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Server/ResourceEnums.h"

#include <algorithm>

namespace VEXO::Game {
namespace {

using Core::ServiceLocator;
using Server::ResourceEnums;

constexpr auto CurrencyCategory = "vellcash";

/// Products without a priority come first.
ShopProductList ByPriority(ShopProductList products) {
    std::ranges::stable_sort(products, {}, [](const auto& product) { return product->Priority; });
    return products;
}

bool PassesFilter(const Server::ShopProduct& product, StoreItemsTabFilters filter) {
    using enum StoreItemsTabFilters;
    constexpr std::pair<StoreItemsTabFilters, std::string_view> Categories[] = {
        {PlayerPack, "playerpack"}, {SpecialOffer, "specialoffer"}, {Use, "use"}};
    return std::ranges::any_of(Categories, [&](const auto& entry) {
        return (filter == All || filter == entry.first) && product.Category == entry.second;
    });
}

PubPurchaseInfoRequestAction FilterCurrencyTab(const ShopProductsUpdatedAction& action) {
    const std::string& store = ServiceLocator::Get<GameConfig>().Store;
    ShopProductList products = action.ShopProducts;
    std::erase_if(products, [&](const auto& product) {
        return product->Category != CurrencyCategory || product->Store != store;
    });
    return {ByPriority(std::move(products))};
}

} // namespace

void ShopFlow::OnActivated() {
    ConnectToResource<ShopDisplayUpdatedAction>(ResourceEnums::ShopDisplay, &ShopState::ShopDisplay);
    ConnectToResource<ShopProductInfosUpdatedAction>(ResourceEnums::ShopProductInfos, &ShopState::ShopProductInfos);
    ConnectToResource<ShopProductsUpdatedAction>(ResourceEnums::ShopProducts, &ShopState::ShopProducts);
    ConnectToResource<ShopPurchaseInfosUpdatedAction>(ResourceEnums::ShopPurchaseInfos, &ShopState::ShopPurchaseInfos);
    ConnectToResource<ShopTargetedInfoUpdatedAction>(ResourceEnums::ShopTargetedInfo, &ShopState::ShopTargetedInfo);

    Register(&ShopFlow::OnShopProductUpdated);
    Register(&ShopFlow::OnShopDisplayUpdated);
    Register<StoreItemsTabProductsNewFilterSelectedAction>(&ShopFlow::FilterItemsTab);
    Register(FilterCurrencyTab);
    Register(&ShopFlow::UpdateCurrencyInfo);
    Register(&ShopFlow::OnPurchaseComplete);
    Register(OpenCurrencyPopup);
}

Task<StoreItemsTabProductsFilteredAction> ShopFlow::OnShopProductUpdated(ShopProductsUpdatedAction action) {
    co_await FetchItemsOf(action.ShopProducts);
    co_return FilterItemsTab();
}

Task<ShopHotAndNewProductsUpdatedAction> ShopFlow::OnShopDisplayUpdated(ShopDisplayUpdatedAction action) {
    ShopProductList products;
    for (const auto* entries : {&action.Display->Banner, &action.Display->Popular}) {
        for (const auto& entry : *entries) {
            if (const auto product = GetState<ShopState>().GetProductInfo(entry->Productid);
                product && entry->Productid > 0)
                products.push_back(product);
        }
    }
    co_await FetchItemsOf(products);
    co_return {ByPriority(products)};
}

StoreItemsTabProductsFilteredAction ShopFlow::FilterItemsTab() const {
    const auto& shop = GetState<ShopState>();
    ShopProductList products = shop.ShopProducts;
    std::erase_if(products, [&](const auto& product) { return !PassesFilter(*product, shop.CurrentItemsFilter); });
    std::ranges::stable_sort(products, std::greater(), [&](const auto& product) {
        return std::pair(ShopHandler::HasAnyLimits(product, shop.CachedShopPurchaseInfos), product->Productid);
    });
    return {products};
}

Task<CurrencyShopProductsUpdatedAction> ShopFlow::UpdateCurrencyInfo(PubPurchaseInfoCompleteAction action) {
    co_await FetchItemsOf(action.ShopProducts);
    co_return {action.ShopProducts};
}

void ShopFlow::OpenCurrencyPopup(const OpenCurrencyChargePopupAction&) {
    Screens().Navigate(ScreenNames::CurrencyChargePopup);
}

void ShopFlow::OnPurchaseComplete(const PubPurchaseCompleteAction& action) {
    if (action.Product->Items.empty())
        return;
    OpenPopup(GenericInfoPopupConfig{.PopupTitle = "$M_CASHSHOP_CHARGE_MC_SUCCESS_TITLE",
                                     .PopupDescription = "$M_CASHSHOP_CHARGE_MC_SUCCESS_INFO",
                                     .PopupDescriptionParam = std::to_string(action.Product->Items.front()->Count),
                                     .EnabledButtons = InfoButtons::Confirm})
        .Forget();
}

Task<> ShopFlow::FetchItemsOf(const ShopProductList& products) const {
    std::vector<std::string> codes;
    for (const auto& product : products) {
        for (const auto& item : product->Items)
            codes.push_back(std::to_string(item->Id));
    }
    return ServiceLocator::Get<StaticDataApiWrapper>().FetchStaticItems(GetState<StaticDataState>().Items, codes,
                                                                        /*blockWhileWaiting=*/true,
                                                                        FlowCancellationToken());
}

} // namespace VEXO::Game
