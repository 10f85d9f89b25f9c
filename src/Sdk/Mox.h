#pragma once

#include "Sdk/MoxServices.h"

namespace VEXO::Sdk {

/// The one entry to the publisher's platform. Every operation is passed on to the attached platform, and every
/// callback runs on the main thread in a later frame, in the order in which the answers came. There is no time-out.
class Mox final : public MoxServices {
public:
    static Mox& Instance();

    /// Puts a platform behind the facade, and delivers its answers, for as long as the result lives.
    Subscription Attach(Ref<ZEAccountNative> platform);
    ZEAccountHost& Host() { return _host; }

    /// These two come before `Initialize`.
    void SetLocale(ZELocale locale) { _account->SetLocale(locale); }
    void SetOptions(const ZEOptions& options) { _account->SetOptions(options); }
    /// The receiver, if there is one, gets every push, with its alert's "title" and "body" also at the top level.
    void PushInit(Callback<Json> pushReceiveAction, Callback<KVPMoxPushInitializeResult> pushInitCallback);
    void Initialize(Callback<KVPMoxInitialInfoResult> action) { _account->Initialize(std::move(action)); }
    bool IsAuthCrashError(int errorCode) const { return _account->IsAuthCrashError(errorCode); }

    /// Lets the user choose how to sign in.
    void Login(Callback<KVPMoxLoginResult> action) { _account->Login(std::nullopt, std::move(action)); }
    void Login(ZELoginType loginType, Callback<KVPMoxLoginResult> action);
    /// Asks the user for a member, without signing in; `LoginByLastKalvorSN` then signs in as that member.
    void GetKalvorSN(Callback<KVPMoxKalvorSNResult> action) { _account->GetKalvorSN(std::move(action)); }
    void GetKalvorSN(bool useNative, Callback<KVPMoxKalvorSNResult> action);
    /// The same, with a title and a description for the screen that asks.
    void GetKalvorSN(const std::string& title, const std::string& description, bool useNative,
                     Callback<KVPMoxKalvorSNResult> action) {
        _account->GetKalvorSN(title, description, useNative, std::move(action));
    }
    void LoginByLastKalvorSN(Callback<KVPMoxLoginResult> action) { _account->LoginByLastKalvorSN(std::move(action)); }
    void GetUserInfo(Callback<KVPMoxUserInfoResult> action) { _account->GetUserInfo(std::move(action)); }
    void SignOut(Callback<KVPMoxSignOutResult> action) { _account->SignOut(std::move(action)); }
    void AuthenticateOtp(Callback<KVPMoxResult> action) { _account->AuthenticateOtp(std::move(action)); }

    void GetPromotion(const std::string& placementId, Callback<KVPMoxPromotionResult> action);
    /// `isCache` takes the promotion from the cache when there is one.
    void GetPromotion(const std::string& placementId, bool isCache, Callback<KVPMoxPromotionResult> action) {
        _account->GetPromotion(placementId, isCache, std::move(action));
    }
    /// `action` comes only if the user taps the promotion.
    void ShowPromotion(const std::string& placementId, bool useFullscreen,
                       Callback<KVPMoxDisplayPromotionResult> displayAction,
                       Callback<KVPMoxPromotionShowContentClickResult> action);
    void ShowPromotion(const std::string& placementId, bool useFullscreen,
                       Callback<KVPMoxPromotionShowContentClickResult> action);
    void ShowPromotion(const std::string& placementId, Callback<KVPMoxPromotionShowContentClickResult> action);
    void ShowWeb(const KVPWebInfo& webInfo, Callback<KVPMoxCloseResult> action = {});
    void ShowWeb(std::string title, std::string url, std::optional<std::string> postData = {});
    /// Opens the support pages.
    void ShowPlate(int group, const ZECSInfo& param = {}, PlateCallbacks callbacks = {});

    void BillingRequestProducts(const std::vector<std::string>& productIds,
                                Callback<KVPMoxRequestProductsResult> action);
    void BillingPayment(const KVPPaymentInfo& paymentInfo, Callback<KVPMoxBillingResult> action);
    /// Lists the transactions that are not finished.
    void BillingRestore(const KVPRestoreInfo& restoreInfo, bool showProgressIndicator,
                        Callback<KVPMoxBillingResult> action);
    void SetOutOfAppPurchasesObserver(std::function<void()> action);

    void TrackingEvent(const std::string& eventTitle, const StringMap& param = {});

private:
    friend class KVPWeb;

    Mox() = default;

    ZEAccountHost _host;
};

} // namespace VEXO::Sdk
