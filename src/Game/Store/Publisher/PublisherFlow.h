#pragma once

#include "Core/Store/BaseFlow.h"
#include "Game/GameConfig.h"
#include "Game/Rest/Api.h"
#include "Game/Sdk/GameSdk.h"
#include "Game/Store/Publisher/PublisherActions.h"

namespace VEXO::Server {
struct Account;
struct BindGuestAccountRequest;
} // namespace VEXO::Server

namespace VEXO::Game {

/// Does all the work that the game asks of the publisher's platform: signing in and out, purchases with real money,
/// binding a guest, support and promotions. Its platform, its flags and its running handlers outlast a logout.
class PublisherFlow final : public Core::Store::BaseFlow {
public:
    explicit PublisherFlow(Ref<GameSdk> gameSdk = GameSdk::Create()) : _gameSdk(std::move(gameSdk)) {}

private:
    /// What one restore knows, since the account may be gone before it ends.
    struct Restore {
        std::string Owner;
        bool IsNeedRestoreResultPopup = false;
    };

    void OnActivated() override;

    Task<> OnPubInitRequest();
    Task<> OnPubLoginRequest(PubLoginRequestAction action);
    void DispatchPubLoginComplete();
    void OnPubLoginComplete();
    void DispatchLoginRequest();
    Task<> OnLoginCancelled();
    Task<> OnPubLogoutRequest();
    Task<> OnPubServerListRequest();

    Task<> OnPubRemoveAccountRequest();
    Task<> OnPubCustomerSupport();
    Task<> OnPubWebPage(PubWebPageAction action);
    Task<> OnPubCustomerOneOne();
    Task<> OnPubGuestBindRequest();
    /// Empty when the platform or the server refuses; the user has been told.
    Task<Ref<Server::BindGuestAccountRequest>> PrepareBinding();
    void OnPubNoticeBanner(const PubNoticeBanner& action);
    void OnPubDorvaneServicePage();

    // In PublisherBilling.cpp.
    void RegisterBilling();
    Task<> OnPubPurchaseInfoRequest(PubPurchaseInfoRequestAction action);
    Task<> OnPubPurchaseRequest(PubPurchaseRequestAction action);
    /// The steps of a purchase. Each logs and shows its own failure.
    Task<bool> CheckBuyable(std::string productId, std::string pid);
    Task<PurchaseResult> Pay(Ref<Server::Account> account, std::string pid);
    Task<bool> Deliver(std::string productId, std::string pid, BillingTransaction paid);
    Task<> OnPubRestorePurchaseRequest(PubRestorePurchaseAction action);
    Task<> DeliverRestored(Restore restore, std::vector<BillingTransaction> transactions);
    void OnGameModeSelectionScreenOpened();
    void ProcessRestore(PurchaseRestoreType type);
    std::string ParseProductId(const PubPurchaseRequestAction& action) const;
    Ref<Server::ShopProduct> FindCurrencyProduct(const std::string& sku) const;
    void LogPurchase(const char* event, const std::string& pid, std::optional<std::int64_t> code = {},
                     const std::string& reason = {}) const;
    static void LogRestore(const Restore& restore, const char* event, std::optional<std::int64_t> code = {},
                           const std::string& reason = {}, const std::string& productId = {});
    static Task<> CreateChargeErrorDialog(Ref<ApiError> error, std::string descKey);

    static SDK Edition();
    /// Empty until the account has a name.
    Ref<Server::Account> NamedAccount() const;
    static Task<> ShowGenericPopup(std::string title, std::string description, bool isShow = true);

    Ref<GameSdk> _gameSdk;
    std::vector<Subscription> _sdkEvents;
    bool _isInitialized = false;
    bool _showFirstBanner = false;
    /// No automatic restore runs before the first one, which the mode selection starts.
    bool _isModeSelectionRestored = false;
    bool _isPurchaseRequestInProgress = false;
    bool _isRestoreInProgress = false;
};

} // namespace VEXO::Game
