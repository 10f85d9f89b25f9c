/*
 * Reports how a purchase ended and, in a second popup, offers packs of premium currency. One
 * config flag, SuccessfulPurchase, picks the texts and what the two main buttons do. After a
 * success the main button leaves and the second one goes to the item screen; after a shortfall
 * they lead to the charge popup and back. Leaving may first restore a persistent selection in the
 * shop state, and the charge popup lists the currency products of that same state.
 */
#include "Core/UI/Popup.h"
#include "Engine/Tasks/Waits.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Navigation/ShopPopups.h"
#include "Game/Store/Shop/ShopState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/UI/CommonComponents/ComponentPool.h"
#include "Game/UI/Lists/AdaptiveScroll.h"
#include "Game/UI/Shop/ShopItems.h"

namespace VEXO::Game::UI {

/// The outcome of a purchase: the goods, with the way to the inbox where they wait; or the premium currency that is
/// short, with the way to charging it.
class ShopPurchaseConfirmationPopup final : public Core::UI::PopupOf<ShopPurchaseConfirmationPopupConfig> {
    void Start() override {
        // The click handlers capture their own copy of this. DataToBuy is dereferenced below for
        // either outcome, so it must be set.
        const auto config = GetConfig();
        _closeButton->SetOnClick([this] { Leave(); });
        _mainButton->SetOnClick([this, config] { config->SuccessfulPurchase ? Leave() : Charge(*config); });
        _secondaryButton->SetOnClick([config] {
            if (!config->SuccessfulPurchase) {
                NavigateBack();
                return;
            }
            Navigate(ScreenNames::ItemScreen, true);
            Dispatch(ShopPurchaseConfirmationPopupNavigatedToItemsScreenAction{});
        });

        _productIcon.Show(GetStore<StaticDataState::Store>(), **_icon, *config->DataToBuy);
        const auto& shop = GetState<ShopState>();
        // The name is looked up by product id in the shop's lists, not read from DataToBuy.
        _itemName->SetText(
            ShopHandler::GetProductName(config->DataToBuy->Productid, shop.CachedShopProductInfos, shop.ShopProducts));
        // The quantity text is filled only in the success branch, so its display is tied to the
        // same flag.
        GetNode().Set("showsQuantity", config->SuccessfulPurchase);
        if (config->SuccessfulPurchase) {
            _title->SetKey("$M_CASHSHOP_CHAINPRODUCT_BUY_COMPLETE");
            _quantity->SetText("x" + std::to_string(config->Quantity));
            _description->SetKey("$M_SHOP_PURCHASE_SUCCESS_DESCRIPTION");
            _mainButtonText->SetKey("$M_CASHSHOP_WEBMALL_BUTTON_CONFIRM");
            _secondaryButtonText->SetKey("$M_CASHSHOP_PRODUCT_BUTTON_PRODUCTCHECK");
        } else {
            _title->SetKey("$CASHSHOP_POPUP_PURCHASE_FAIL_TITLE");
            _description->SetKey("$M_CASHSHOP_PRODUCT_FAIL_MC_BUY", {config->MissingCurrency});
            _mainButtonText->SetKey("$M_CASHSHOP_PRODUCT_BUTTON_CHARGE");
            _secondaryButtonText->SetKey("$M_CANCEL");
        }
    }

    void OnAndroidBackButton() override { Leave(); }

    /// A persistent selection comes back, and its purchase popup takes this one's place. When the selection ends
    /// without one, as when nothing is left to offer or its counters could not be had, this one closes all the same.
    void Leave() {
        const auto& shop = GetState<ShopState>();
        if (!shop.PersistentShopPopup) {
            Close({});
            return;
        }
        Dispatch(ShopProductSelectedAction{shop.SelectedShopProducts, GetConfig()->Source, true});
        CloseOnceTheSelectionEnds().Forget();
    }

    Task<> CloseOnceTheSelectionEnds() {
        // Any state but Locked ends the wait, so the popup closes whether the selection led to a
        // new popup or to nothing.
        co_await WaitWhile([] { return GetState<ShopState>().ShopScreenState == ScreenState::Locked; });
        Close({});
    }

    // Passes the go-back data of this config on to the charge popup, so that the way back to the
    // product is kept. The first currency product goes in as the one to buy, or null when the shop
    // has none.
    static void Charge(const ShopPurchaseConfirmationPopupConfig& config) {
        const auto& currencies = GetState<ShopState>().CurrencyProducts.Get();
        OpenPopup(CurrencyChargePopupConfig{.Source = BillingSource::BuyProduct,
                                            .DataToBuy = currencies.empty() ? nullptr : currencies.front(),
                                            .DataToGoBack = config.DataToGoBack,
                                            .TypeToGoBack = config.TypeToGoBack},
                  PopupStrategy::HideAndRemoveFromHistory)
            .Forget();
    }

    Bound<LocalizedText> _title{this, "title"};
    Bound<CdnImage> _icon{this, "icon"};
    Bound<LocalizedText> _itemName{this, "itemName"};
    Bound<LocalizedText> _quantity{this, "quantity"};
    Bound<LocalizedText> _description{this, "description"};
    Bound<LocalizedText> _mainButtonText{this, "mainButtonText"};
    Bound<LocalizedText> _secondaryButtonText{this, "secondaryButtonText"};
    Bound<Button> _mainButton{this, "mainButton"};
    Bound<Button> _secondaryButton{this, "secondaryButton"};
    Bound<Button> _closeButton{this, "closeButton"};
    ShopProductIcon _productIcon;
};
VEXO_SCREEN(ShopPurchaseConfirmationPopup)

/// The premium-currency packs of the platform's store. A pack starts its purchase, and the popup stays open.
class CurrencyChargePopup final : public Core::UI::PopupOf<CurrencyChargePopupConfig> {
    void Start() override {
        _closeButton->SetOnClick([] { Close({}); });
        Subscribe<ShopState>(&CurrencyChargePopup::OnShopUpdated);
    }

    // Rebuilds the list when the shop changes. Room for the limits is reserved before the grid is
    // shown, from the same list that fills its cells.
    void OnShopUpdated() {
        _products = CurrencyPacksToList(GetState<ShopState>().CurrencyProducts);
        ShopDefaultScrollItem::ReserveRoomForLimits(**_grid, _products);
        _grid->Show<ShopDefaultScrollItem>(static_cast<int>(_products.size()),
                                           [this](ShopDefaultScrollItem& cell, int index) {
                                               // The cells reach the list through the popup rather
                                               // than through copies, so _products has to be a
                                               // member that is still there when a cell is filled
                                               // or tapped.
                                               cell.SetData(
                                                   index, _products.at(index),
                                                   [this](int at) {
                                                       // The index is checked against the list as it is at
                                                       // the moment of the tap: a tap on index 5 does
                                                       // nothing once only four packs are left.
                                                       if (at >= 0 && at < static_cast<int>(_products.size()))
                                                           Dispatch(CurrencyShopProductSelectedAction{_products[at]});
                                                   },
                                                   true);
                                           });
    }

    Bound<GridAdaptiveScroll> _grid{this, "grid"};
    Bound<Button> _closeButton{this, "closeButton"};
    ShopProductList _products;
};
VEXO_SCREEN(CurrencyChargePopup)

} // namespace VEXO::Game::UI
