#pragma once

#include "Game/Sdk/GameSdk.h"
#include "Sdk/Mox.h"

namespace VEXO::Game {

/// The adapter to our own platform: it turns the facade's callbacks into tasks, and keeps the signed-in user and the
/// store's products between them.
class KalvorSdk : public GameSdk {
public:
    /// The host of the inquiry pages, without a slash at its end.
    explicit KalvorSdk(std::string inquiryHost) : _inquiryHost(std::move(inquiryHost)) {}
    ~KalvorSdk() override { EndLifetime(); }

    /// Maintenance, a damaged sign-in and a failed one-time password are no failures: the user just has to sign in.
    Task<InitResult> Init() override;
    Task<CommonResult> Login() override;
    Task<CommonResult> GuestLogin() override;
    /// Forgets the user whatever the platform answers.
    Task<CommonResult> Logout() override;
    bool IsLoggedIn() const override { return _loginResult.has_value(); }
    void GetLoginResult(PublisherState::PublisherAccountInfo& info, bool& isGuestMode) const override;
    Task<GetNewUserSnResult> GetNewUserSn() override;
    Task<LoginWithNewAccountResult> LoginWithNewAccount() override;

    Task<PurchaseInfoResult> RequestProducts(std::vector<std::string> skuList) override;
    Task<PurchaseResult> PurchaseItem(std::string nickName, std::string aid, std::string pid) override;
    Task<RestorePurchaseResult> RestorePurchase(std::string userName, std::string aid) override;

    Task<CommonResult> CustomerSupport() override;
    Task<CommonResult> ShowWebPage(std::string url) override;
    Task<CommonResult> ShowCustomerOneOne(std::string userName, std::int64_t level) override;
    Task<CommonResult> GetPromotion(std::string placementId) override;

    void EventTrackingPurchase(const std::string& currency, const std::string& value, const std::string& itemId,
                               const std::string& stampId) override;
    void EventTrackingCharacterCreate() override;

protected:
    /// Of the user who is signed in, if any.
    const std::optional<Sdk::UserInfoResultSet>& LoginResult() const { return _loginResult; }

private:
    /// A callback for the facade that does nothing once this adapter is gone.
    template <class Handler>
    auto WhileAlive(Handler handler) const;
    /// Starts a facade operation by handing `start` its callback, and waits for the first answer.
    template <class Result, class Start>
    Task<Result> Await(const char* tag, Start start) const;

    Task<Sdk::KVPMoxPushInitializeResult> PushInit();
    Task<CommonResult> AuthenticateOtp();
    Task<CommonResult> GetUserInfo();
    Task<CommonResult> FinishLogin(Task<Sdk::KVPMoxLoginResult> login);
    void SetOutOfAppPurchasesObserver();

    Sdk::StringMap CreateBillingPayload(const std::string& aid) const;
    std::string BillingId() const;
    /// The transaction must have a product.
    BillingTransaction Priced(const Sdk::KVPMoxBillingTransaction& transaction) const;

    void MoxResultLog(const char* tag, const Sdk::KVPResult& result) const;
    void LogProduct(const Sdk::KVPMoxBillingProduct& product) const;
    void Log(const std::string& line) const { LogCb.Invoke(line); }

    std::string _inquiryHost;
    std::optional<Sdk::UserInfoResultSet> _loginResult;
    /// The valid products of the latest list that arrived, by id.
    OrderedMap<std::string, Sdk::KVPMoxBillingProduct> _products;
};

} // namespace VEXO::Game
