/*
 * Shows the step that a product chain has reached and starts its purchase. The shop, the account
 * and the static data feed one rebuild method, which works out the progress and hands the current
 * step to the item, description, icon and price displays. The chain and the step are remembered
 * from the last complete rebuild, and the confirm button sends both on. Closing, by button or back
 * key, also reports the end of the purchase sequence.
 */
#include "Core/UI/Popup.h"
#include "Game/Navigation/ShopPopups.h"
#include "Game/Store/Account/AccountState.h"
#include "Game/Store/Shop/ShopState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/SyncTime/SyncTimeState.h"
#include "Game/UI/CommonComponents/LinkButton.h"
#include "Game/UI/Shop/ShopChain.h"
#include "Game/UI/Shop/ShopItems.h"

namespace VEXO::Game::UI {

/// The selected chain's current step: its contents, the strip of steps, the chain's limits, the price against the
/// balance, and a confirm that buys the step under the chain's id. Every change of the shop, the account or the
/// static data rebuilds it, so that a bought step gives way to the next.
class ShopChainPurchasePopup final : public Core::UI::PopupOf<ShopChainPurchasePopupConfig> {
    void Start() override {
        _closeButton->SetOnClick([] { CloseSequence(); });
        _confirmButton->SetOnClick([this] { Confirm(); });
        _externalLinkButton->SetLinkByLocalizationKey("M_CASHSHOP_CHARGE_INTRO_LOOTBOX_LINK");
        Subscribe<ShopState, AccountState, StaticDataState>(&ShopChainPurchasePopup::OnSelectedShopProductUpdate);
    }

    void OnAndroidBackButton() override { CloseSequence(); }

    // Both ways of closing come here, so the finished action is dispatched whichever of them the
    // user takes.
    static void CloseSequence() {
        Close({});
        Dispatch(PurchaseSequenceFinishedAction{});
    }

    // Returns early, leaving the popup as it was, when there is no account, no selection or no
    // progress for the chain. _chain and _shopProduct are assigned only after those checks, so
    // they belong to the same rebuild.
    void OnSelectedShopProductUpdate() {
        const auto& shop = GetState<ShopState>();
        if (!GetState<AccountState>().Account.Get() || shop.SelectedShopProducts.empty())
            return;
        // The first selected product stands for the chain as a whole; the step to buy comes from
        // the progress.
        const auto chain = shop.SelectedShopProducts.front();
        const auto progress =
            ShopHandler::GetChainProgress(chain, shop.CachedShopPurchaseInfos, shop.CachedShopProductInfos,
                                          shop.ShopProducts, GetStore<SyncTimeState::Store>().SynchronizedDate());
        if (!progress)
            return;
        _chain = chain;
        _title->SetText(chain->Productname);
        _shopProduct = progress->Current;
        _items->SetProduct(_shopProduct);
        _packages->SetChain(*_chain);
        _popupDescription->Setup(_chain, *_shopProduct);
        _productIcon.Show(GetStore<StaticDataState::Store>(), **_icon, *_shopProduct);
        SetupPrice(*_shopProduct);
        _confirmButtonContainer->SetActive(progress->CanBuyStep);
        _purchaseCompleteContainer->SetActive(!progress->CanBuyStep);
        // A rebuild while a step is being bought may offer the button again: the shop takes one purchase at a time,
        // under its loading overlay, and refuses the rest.
        _confirmButton->SetInteractable(true);
    }

    // A step with no currency shows its price alone: the icons are hidden and no balance is
    // compared.
    void SetupPrice(const Server::ShopProduct& product) {
        _price->SetValue(product.Price ? product.Price->ToString() : "");
        const bool hasCurrency = !product.Currency.empty();
        _priceCurrencyIcon->GetNode().SetActive(hasCurrency);
        _balanceCurrencyIcon->GetNode().SetActive(hasCurrency);
        if (!hasCurrency)
            return;
        const CurrencyItemID id = ShopHandler::GetCurrencyItemId(product.Currency);
        _priceCurrencyIcon->SetCurrency(id);
        _balanceCurrencyIcon->SetCurrency(id);
        _currentCurrencyValue = ShopHandler::GetCurrentCurrency(id, GetState<AccountState>().Currency());
        _currentCurrency->SetValue(_currentCurrencyValue);
        // A missing price counts as unaffordable. The comparison is strict, so a price of 300 is
        // affordable with a balance of 300 and not with 299.
        GetNode().Set("unaffordable", !product.Price || *product.Price > _currentCurrencyValue);
    }

    void Confirm() {
        if (!_chain || !_shopProduct)
            return;
        // Disabled before the dispatch so that a second tap does not send the purchase again; the
        // next complete rebuild enables it.
        _confirmButton->SetInteractable(false);
        // The purchase goes out under the chain's id, while the step is what is carried along for
        // the way back.
        Dispatch(ShopItemProceedPurchaseAction{.Quantity = 1,
                                               .UsedStarPoints = 0,
                                               .DataToGoBack = _shopProduct,
                                               .TypeToGoBack = ShopConstants::PopupTypePurchase,
                                               .Source = CashShopSource::Item,
                                               .OverrideProductId = _chain->Productid});
    }

    Bound<Button> _closeButton{this, "closeButton"};
    Bound<Button> _confirmButton{this, "confirmButton"};
    Bound<LinkButton> _externalLinkButton{this, "externalLinkButton"};
    Bound<LocalizedText> _title{this, "title"};
    Bound<CdnImage> _icon{this, "icon"};
    Bound<ShopChainPopupDescription> _popupDescription{this, "popupDescription"};
    Bound<ShopChainPopupItemsContainer> _items{this, "items"};
    Bound<ShopChainPackagesScroll> _packages{this, "packages"};
    Bound<Node> _confirmButtonContainer{this, "confirmButtonContainer"};
    Bound<Node> _purchaseCompleteContainer{this, "purchaseCompleteContainer"};
    Bound<CurrencyValueDisplay> _currentCurrency{this, "currentCurrency"};
    Bound<CurrencyValueDisplay> _price{this, "price"};
    Bound<CurrencyIcon> _priceCurrencyIcon{this, "priceCurrencyIcon"};
    Bound<CurrencyIcon> _balanceCurrencyIcon{this, "balanceCurrencyIcon"};

    // Both are null until the first complete rebuild, and Confirm does nothing while either is.
    Ref<Server::ShopProduct> _chain;
    Ref<Server::ShopProduct> _shopProduct;
    BigInteger _currentCurrencyValue;
    ShopProductIcon _productIcon;
};
VEXO_SCREEN(ShopChainPurchasePopup)

} // namespace VEXO::Game::UI
