#pragma once

#include "Sdk/Local/PlatformScreens.h"
#include "Sdk/ZEAccountNative.h"

namespace VEXO::Sdk {

/// The platform on a desktop. Its users, prices and receipts are kept by the server at `serverUrl`, which thus can
/// check what the game sends it; its screens are `PlatformScreens`; and no money moves.
/// It has the operations that the game uses. Nothing is ever pushed, bought outside the game, or asked of a
/// one-time password.
class LocalPlatform final : public ZEAccountNative, public Lifetime {
public:
    explicit LocalPlatform(std::string serverUrl) : _serverUrl(std::move(serverUrl)) {}
    ~LocalPlatform() override { EndLifetime(); }

    /// The file that remembers the sign-in from run to run. Only its owner can read it.
    static std::string SignInPath();
    static void RememberSignIn(const std::string& token);

    void Initialize(Callback<KVPMoxInitialInfoResult> action) override;
    void Login(std::optional<ZELoginType> loginType, Callback<KVPMoxLoginResult> action) override;
    void LoginByLastKalvorSN(Callback<KVPMoxLoginResult> action) override;
    void GetUserInfo(Callback<KVPMoxUserInfoResult> action) override;
    void SignOut(Callback<KVPMoxSignOutResult> action) override;
    void GetKalvorSN(Callback<KVPMoxKalvorSNResult> action) override;
    void GetKalvorSN(bool useNative, Callback<KVPMoxKalvorSNResult> action) override;
    /// The chooser has its own heading: a desktop has one way to ask.
    void GetKalvorSN(const std::string& title, const std::string& description, bool useNative,
                     Callback<KVPMoxKalvorSNResult> action) override;

    void GetPromotion(const std::string& placementId, bool isCache, Callback<KVPMoxPromotionResult> action) override;
    void ShowPromotion(const std::string& placementId, bool useFullscreen,
                       Callback<KVPMoxDisplayPromotionResult> displayAction,
                       Callback<KVPMoxPromotionShowContentClickResult> action) override;
    void ShowWeb(const KVPWebInfo& webInfo, SchemeHandler, Callback<KVPMoxCloseResult> action) override;
    void ShowPlate(int group, const ZECSInfo& param, PlateCallbacks callbacks) override;

    void BillingRequestProducts(const std::vector<std::string>& productIds,
                                Callback<KVPMoxRequestProductsResult> action) override;
    void BillingPayment(const KVPPaymentInfo& paymentInfo, Callback<KVPMoxBillingResult> action) override;
    void BillingRestore(const KVPRestoreInfo& restoreInfo, bool showProgressIndicator,
                        Callback<KVPMoxBillingResult> action) override;

    void TrackingEvent(const std::string& eventTitle, const StringMap& param) override;

private:
    /// Hands the work's value, or else its failure as a code, to the callback.
    template <class Result, class Value>
    Task<> Answer(Callback<Result> action, Task<Value> work);

    /// Posts to the server with the user's token, and gives the "data" of its answer.
    Task<Json> Ask(std::string path, Json body = Json::Object{});
    template <class ResultSet>
    Task<ResultSet> AskFor(std::string path, Json body = Json::Object{});

    Task<LoginResultSet> ChooseAndSignIn();
    Task<LoginResultSet> SignIn(Json user);
    /// The member's serial number; none for a guest.
    Task<std::optional<std::int64_t>> ChooseMember(PlatformScreens::ChooserPurpose purpose);
    Task<KalvorSNResultSet> ChooseMemberToLink();
    Task<UserInfoResultSet> FetchUser();
    Task<> EndSignIn();
    Task<> Unregister();
    void ForgetSignIn();
    Task<> FetchPromotion(std::string placementId, bool isCache);
    Task<> Promote(PlatformScreens::Promotion promotion, Callback<KVPMoxPromotionShowContentClickResult> action);
    Task<> Support(PlateCallbacks callbacks);
    Task<BillingResultSet> Pay(KVPPaymentInfo paymentInfo);

    std::string _serverUrl;
    /// Empty while nobody is signed in.
    std::string _token;
    std::int64_t _lastKalvorSN = 0;
    OrderedMap<std::string, PlatformScreens::Promotion> _promotions;
};

} // namespace VEXO::Sdk
