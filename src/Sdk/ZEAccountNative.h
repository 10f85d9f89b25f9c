#pragma once

#include "Engine/Base/Event.h"
#include "Engine/Base/Ref.h"
#include "Sdk/Requests.h"
#include "Sdk/Results.h"

namespace VEXO::Sdk {

/// Carries the platform's answers to the main thread. Once per frame it runs what is queued, in order, and with it
/// whatever that queues in turn. An action that throws ends the frame's run; the rest wait for the next.
namespace KVPMoxMainThread {

/// Runs the queue for as long as the result lives; what is queued when it dies is dropped.
Subscription Initialize();

/// Any thread. An empty action is an `ArgumentError`.
void Execute(std::function<void()> action);

/// Does nothing without a callback.
template <class Result>
void Execute(Callback<Result> callback, std::type_identity_t<Result> result) {
    if (callback)
        Execute([callback = std::move(callback), result = std::move(result)] { callback(result); });
}

} // namespace KVPMoxMainThread

/// Where the platform delivers what nobody asked for, as JSON text. Main thread only.
class ZEAccountHost {
public:
    void setPushAction(Callback<Json> action) { _pushRecvAction = std::move(action); }
    void setOnMessageReceivedAction(Callback<Json> action) { _messageReceivedAction = std::move(action); }

    void OnReceiveNotification(const std::string& text) const;
    void OnMessageReceived(const std::string& text) const;

private:
    Callback<Json> _pushRecvAction;
    Callback<Json> _messageReceivedAction;
};

/// A web view inside the game's own screen. It belongs to the platform.
class KVPWeb {
public:
    /// Empty when the platform has none.
    static Ref<KVPWeb> Create(const KVPWebSettings& webSettings);

    explicit KVPWeb(KVPWebSettings webSettings) : webSettings_(std::move(webSettings)) {}
    virtual ~KVPWeb() = default;

    virtual void SetOnStartedLoadingCallback(Callback<KVPJsonResult> callback) = 0;
    virtual void SetOnFinishedLoadingCallback(Callback<KVPJsonResult> callback) = 0;
    virtual void SetOnReceivedErrorCallback(Callback<KVPJsonResult> callback) = 0;
    virtual void SetDismissCallback(Callback<KVPMoxCloseResult> callback) = 0;
    virtual void Show(const KVPWebURLRequest& request) = 0;
    virtual void Load(const KVPWebURLRequest& request) = 0;
    virtual void Close() = 0;
    virtual void SetWebSettings(const KVPWebSettings& webSettings) = 0;
    virtual void SetSortOrder(int sortOrder) = 0;
    virtual bool CanGoBack() const = 0;
    virtual void GoBack() = 0;

    void Show(std::string url) { Show(KVPWebURLRequest{std::move(url)}); }
    void Load(std::string url) { Load(KVPWebURLRequest{std::move(url)}); }
    const KVPWebSettings& GetWebSettings() const { return webSettings_; }

protected:
    KVPWebSettings webSettings_;
};

/// What can happen on the support pages. Any of them may come, in any order.
struct PlateCallbacks {
    Callback<KVPMoxCloseResult> closeAction;
    Callback<KVPMoxResult> dataBackupAction;
    Callback<KVPMoxResult> dataRestoreAction;
    Callback<KVPMoxResult> kalvorUnregisterAction;
    Callback<KVPMoxPlateActionPerformedResult> actionPerformedAction;
};

/// A platform behind the facade. It calls each request's callback once, through `KVPMoxMainThread`.
///
/// The operations that the game relies on are typed. All the others travel by name, with their arguments as JSON.
/// Whatever a platform does not override answers `CODE_NOT_SUPPORTED`.
class ZEAccountNative {
public:
    virtual ~ZEAccountNative() = default;

    virtual void SetLocale(ZELocale) {}
    virtual void SetOptions(const ZEOptions&) {}
    virtual void PushInit(Callback<KVPMoxPushInitializeResult> action) { Refuse(action); }
    virtual void Initialize(Callback<KVPMoxInitialInfoResult> action) { Refuse(action); }
    virtual bool IsAuthCrashError(int errorCode) const;

    /// Without a type, the user chooses how to sign in.
    virtual void Login(std::optional<ZELoginType>, Callback<KVPMoxLoginResult> action) { Refuse(action); }
    virtual void LoginByLastKalvorSN(Callback<KVPMoxLoginResult> action) { Refuse(action); }
    virtual void GetUserInfo(Callback<KVPMoxUserInfoResult> action) { Refuse(action); }
    virtual void SignOut(Callback<KVPMoxSignOutResult> action) { Refuse(action); }
    /// On a web page.
    virtual void GetKalvorSN(Callback<KVPMoxKalvorSNResult> action) { Refuse(action); }
    virtual void GetKalvorSN(bool /*useNative*/, Callback<KVPMoxKalvorSNResult> action) { Refuse(action); }
    /// The screen shows the title and the description above its choices.
    virtual void GetKalvorSN(const std::string& /*title*/, const std::string& /*description*/, bool /*useNative*/,
                             Callback<KVPMoxKalvorSNResult> action) {
        Refuse(action);
    }
    virtual void AuthenticateOtp(Callback<KVPMoxResult> action) { Refuse(action); }

    virtual void GetPromotion(const std::string& placementId, bool isCache, Callback<KVPMoxPromotionResult> action);
    virtual void ShowPromotion(const std::string& placementId, bool useFullscreen,
                               Callback<KVPMoxDisplayPromotionResult> displayAction,
                               Callback<KVPMoxPromotionShowContentClickResult> action);
    virtual void ShowWeb(const KVPWebInfo&, SchemeHandler, Callback<KVPMoxCloseResult> action) { Refuse(action); }
    virtual void ShowPlate(int /*group*/, const ZECSInfo&, PlateCallbacks callbacks) { Refuse(callbacks.closeAction); }
    virtual Ref<KVPWeb> CreateWeb(const KVPWebSettings&) { return {}; }

    virtual void BillingRequestProducts(const std::vector<std::string>& productIds,
                                        Callback<KVPMoxRequestProductsResult> action);
    virtual void BillingPayment(const KVPPaymentInfo&, Callback<KVPMoxBillingResult> action) { Refuse(action); }
    virtual void BillingRestore(const KVPRestoreInfo& restoreInfo, bool showProgressIndicator,
                                Callback<KVPMoxBillingResult> action);
    virtual void SetOutOfAppPurchasesObserver(std::function<void()>) {}

    virtual void TrackingEvent(const std::string& /*eventTitle*/, const StringMap& /*param*/) {}

    /// Any other operation that answers later, or not at all.
    virtual void Request(std::string_view operation, const Json& arguments, Callback<KVPJsonResult> action);
    /// Any other operation that answers at once; missing when the platform does not have it.
    virtual Json Query(std::string_view /*operation*/, const Json& /*arguments*/) { return {}; }

protected:
    template <class Result>
    static void Refuse(const Callback<Result>& action) {
        KVPMoxMainThread::Execute(action, Result(ZEErrorCode::CODE_NOT_SUPPORTED, "not supported"));
    }
};

} // namespace VEXO::Sdk
