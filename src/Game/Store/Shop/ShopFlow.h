#pragma once

#include "Core/Store/BaseFlow.h"
#include "Game/Store/Items/ItemsActions.h"
#include "Game/Store/Menu/MenuActions.h"
#include "Game/Store/Publisher/PublisherActions.h"
#include "Game/Store/Shop/ShopActions.h"

namespace VEXO::Game {

using Core::Store::AnyAction;

/// All the shop's input and output. It keeps the lists of the tabs current (the server's catalogue, the item rows
/// that products need, the platform's prices of real-money packs, the counters that a tab waits for), and carries a
/// selection through its popups to a purchase with game currency or through the platform's billing.
class ShopFlow final : public Core::Store::BaseFlow {
    void OnActivated() override;

    // The lists.
    Task<StoreItemsTabProductsFilteredAction> OnShopProductUpdated(ShopProductsUpdatedAction action);
    Task<ShopHotAndNewProductsUpdatedAction> OnShopDisplayUpdated(ShopDisplayUpdatedAction action);
    StoreItemsTabProductsFilteredAction FilterItemsTab() const;
    Task<CurrencyShopProductsUpdatedAction> UpdateCurrencyInfo(PubPurchaseInfoCompleteAction action);
    Task<UpdateTabDataLoadingAction> OnShopPurchaseInfoRequested(ShopTabProducts tab);
    Task<UpdateTabDataLoadingAction> OnShopVipProductsTabOpened(ShopVipProductsTabOpenedAction action);
    Task<UpdateTabDataLoadingAction> OnShopChainProductsTabOpened();
    void OnShopProductInfoRequested(const ShopProductInfoRequestedAction& action) const;
    Task<AnyAction> TryOpeningTargetedProductsPopup(std::string tutorialName);

    // The purchase.
    Task<AnyAction> OnShopProductSelected(ShopProductSelectedAction action);
    Task<AnyAction> OnCurrencyShopProductSelected(CurrencyShopProductSelectedAction action);
    Task<AnyAction> ProceedPurchase(ShopItemProceedPurchaseAction action);
    Task<AnyAction> BuyWithGameCurrency(ShopItemProceedPurchaseAction action, Ref<Server::ShopProduct> product);
    Task<> OpenCurrencyPopup(OpenCurrencyChargePopupAction action);
    void OnPurchaseComplete(const PubPurchaseCompleteAction& action);
    /// A message with the confirm button alone, over the purchase popup or in its place.
    void OpenShopErrorPopup(std::string description) const;

    Task<> FetchItemsOf(const ShopProductList& products, bool blockWhileWaiting = true) const;

    /// A buy is in flight: a second confirm waits for none and buys nothing.
    bool _isBuying = false;
};

} // namespace VEXO::Game
