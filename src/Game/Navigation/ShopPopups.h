#pragma once

#include "Core/UI/IScreenManager.h"
#include "Game/ConstantData/ShopConstants.h"
#include "Server/ShopRecords.h"

namespace VEXO::Game {

/// A product, or a choice of several as tabs, with its quantity to confirm.
struct ShopPurchasePopupConfig {
    static constexpr const char* PopupName = "ShopPurchasePopup";

    std::vector<Ref<Server::ShopProduct>> Products;
    CashShopSource Source = CashShopSource::MobileCash;
};

/// A chain's steps; it reads the chain from the shop's selection.
struct ShopChainPurchasePopupConfig {
    static constexpr const char* PopupName = "ShopChainPurchasePopup";
};

/// The outcome of a purchase: the goods bought, or the premium currency that is short.
struct ShopPurchaseConfirmationPopupConfig {
    static constexpr const char* PopupName = "ShopPurchaseConfirmationPopup";

    Ref<Server::ShopProduct> DataToBuy;
    Ref<Server::ShopProduct> DataToGoBack;
    std::string TypeToGoBack;
    bool SuccessfulPurchase = false;
    CashShopSource Source = CashShopSource::MobileCash;
    int Quantity = 0;
    /// In decimal; empty after a success.
    std::string MissingCurrency;
};

/// The premium-currency packs that the platform's store sells.
struct CurrencyChargePopupConfig {
    static constexpr const char* PopupName = "CurrencyChargePopup";

    BillingSource Source = BillingSource::None;
    Ref<Server::ShopProduct> DataToBuy;
    Ref<Server::ShopProduct> DataToGoBack;
    std::string TypeToGoBack;
};

} // namespace VEXO::Game
