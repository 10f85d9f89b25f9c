#pragma once

#include "Engine/Base/Enum.h"
#include "Game/Store/Publisher/PublisherState.h"

namespace VEXO::Server {
struct ShopProduct;
}

/// The only road between the game and the publisher's platform.
namespace VEXO::Game {

struct PubInitRequestAction {};

struct PubInitCompleteAction {
    bool IsInitSuccess = true;
};

struct PubLoginRequestAction {
    enum class LoginType { Normal, Guest, Apple };

    LoginType Type = LoginType::Normal;
};

/// The sign-in failed, or the user cancelled it.
struct PubLoginFailAction {};

struct PubLoginCompleteAction {
    PublisherState::PublisherAccountInfo AccountInfo;
    bool IsGuestMode = false;
};

struct PubServerListRequestAction {};

struct PubServerListCompleteAction {
    Ref<ServerAddresses> ServerList;
    bool IsReviewServer = false;
};

struct ReviewServerUpdateAction {
    bool IsReviewServer = false;
};

/// Signs out of the platform; `LogoutSuccessfulAction` follows whatever comes of it.
struct PubLogoutRequestAction {};

struct PubRemoveAccountRequestAction {};

/// Binds the guest's game account to a member of the platform.
struct PubGuestBindRequest {};

/// Buys a product with real money.
struct PubPurchaseRequestAction {
    Ref<Server::ShopProduct> Product;
};

struct PubPurchaseCompleteAction {
    Ref<Server::ShopProduct> Product;
};

/// Asks for the store's prices, which are written into the products themselves.
struct PubPurchaseInfoRequestAction {
    std::vector<Ref<Server::ShopProduct>> ShopProducts;
};

struct PubPurchaseInfoCompleteAction {
    std::vector<Ref<Server::ShopProduct>> ShopProducts;
};

/// What started a restore. Only `Button` tells the user the outcome.
VEXO_ENUM(PurchaseRestoreType, Button, ModeSelect, Focus, OutOfApp);

/// Delivers purchases that were paid for and never received.
struct PubRestorePurchaseAction {
    using RestoreType = PurchaseRestoreType;

    RestoreType Type = RestoreType::Button;
};

struct PubCustomerSupport {};

/// Opens a web page in the user's browser or, where the machine has none, in the platform's web view; the user is told
/// when neither can show it. Only http and https addresses are ever opened.
struct PubWebPageAction {
    std::string Url;
};

struct PubCustomerOneOne {};

/// Shows the platform's promotion for a placement, if it has one.
struct PubNoticeBanner {
    static constexpr auto MaintenanceBanner = "placement1";
    /// Shown at most once in a run.
    static constexpr auto FirstBanner = "placement2";
    static constexpr auto NormalBanner = "placement3";

    std::string PlacementId;
};

struct PubZoneIdUpdatedAction {
    std::string ZoneId;
};

struct PubDorvaneServicePageAction {};

} // namespace VEXO::Game
