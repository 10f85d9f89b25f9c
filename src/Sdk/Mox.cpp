/*
 * Gives callers one entry point to whatever platform is attached. Attach puts a platform behind
 * the single Mox object, and calls then go on to it with small adjustments: defaults filled in,
 * alert texts of a push lifted, scheme actions joined into one handler. MoxServices instead names
 * each operation and packs its arguments into a JSON array for Request or Query. Attach comes
 * first; when its subscription ends, a plain ZEAccountNative takes the platform's place.
 */
#include "Sdk/Mox.h"

namespace VEXO::Sdk {
namespace {

// Copies a push and repeats the alert's texts at the top: {"aps": {"alert": {"title": "Hi"}}}
// gains "title": "Hi". A text that the alert has replaces one already at the top; a text that it
// lacks changes nothing.
Json WithAlertAtTopLevel(const Json& payload) {
    Json normalised = payload;
    for (const char* key : {"body", "title"}) {
        if (const Json& value = payload["aps"]["alert"][key]; value.HasValue())
            normalised[key] = value.ToString();
    }
    return normalised;
}

// The returned handler owns the actions, so it can outlive the page info they came from. Each
// entry with an equal scheme runs, in list order; an unknown scheme does nothing.
SchemeHandler DispatcherOf(std::vector<KVPSchemeAction> actions) {
    return [actions = std::move(actions)](const std::string& scheme, const std::string& data) {
        for (const KVPSchemeAction& entry : actions) {
            if (entry.scheme == scheme && entry.schemeAction)
                entry.schemeAction(scheme, data);
        }
    };
}

} // namespace

void MoxServices::Send(std::string_view operation, Json::Array arguments, Reply action) {
    _account->Request(operation, std::move(arguments), action);
}

Json MoxServices::Query(std::string_view operation, Json::Array arguments) {
    return _account->Query(operation, std::move(arguments));
}

// The cast takes `info` as a plain map, so that its entries are written apart from the question
// infos.
Json MoxServices::FormOf(const ZECSInfo& info) {
    return {{"entries", static_cast<const StringMap&>(info)}, {"questionInfos", info.questionInfos}};
}

Callback<KVPJsonResult> MoxServices::ByEvent(PageEvents events) {
    return [events = std::move(events)](const KVPJsonResult& reply) {
        const std::string event = reply.result["event"].ToString();
        // Failure is tested first, so a failed reply never reaches Click or Exit, whatever event
        // it carries. An unknown event counts as a dismissal.
        const auto& listener = !reply.IsSuccess() ? events.Failed
                               : event == "click" ? events.Click
                               : event == "exit"  ? events.Exit
                                                  : events.Dismiss;
        if (listener)
            listener(reply);
    };
}

void MoxServices::DispatchLocalPush(const std::vector<ZENotificationData>& notifications, Reply action) {
    Json list = Json::Array{};
    for (const ZENotificationData& notification : notifications)
        list.Append(FormOf(notification));
    // The outer array holds the arguments, so the operation gets one argument, the whole list.
    Send("DispatchLocalPush", {list}, action);
}

void MoxServices::RequestPermissions(const Texts& permissions, int requestCode, Text, Reply action) {
    KVPRequestPermissionInfo info;
    for (const std::string& permission : permissions)
        info.AddPermission(permission);
    RequestPermissions(info, requestCode, action);
}

Ref<KVPWeb> KVPWeb::Create(const KVPWebSettings& webSettings) {
    return Mox::Instance()._account->CreateWeb(webSettings);
}

Mox& Mox::Instance() {
    static Mox instance;
    return instance;
}

Subscription Mox::Attach(Ref<ZEAccountNative> platform) {
    _account = std::move(platform);
    // The returned subscription has to be kept for as long as the platform is used. Ending it puts
    // a plain ZEAccountNative back, so later calls still have an object to go to, and clears the
    // host with any push action that PushInit registered.
    Subscription attachment([this] {
        _account = MakeRef<ZEAccountNative>();
        _host = {};
    });
    return Subscription::Both(std::move(attachment), KVPMoxMainThread::Initialize());
}

void Mox::PushInit(Callback<Json> pushReceiveAction, Callback<KVPMoxPushInitializeResult> pushInitCallback) {
    // Registered before the platform is asked, so that a push arriving during the set-up finds its
    // action. Without a new action, an earlier one stays.
    if (pushReceiveAction)
        _host.setPushAction([pushReceiveAction](const Json& push) { pushReceiveAction(WithAlertAtTopLevel(push)); });
    _account->PushInit(std::move(pushInitCallback));
}

void Mox::Login(ZELoginType loginType, Callback<KVPMoxLoginResult> action) {
    _account->Login(loginType, std::move(action));
}

void Mox::GetKalvorSN(bool useNative, Callback<KVPMoxKalvorSNResult> action) {
    _account->GetKalvorSN(useNative, std::move(action));
}

void Mox::GetPromotion(const std::string& placementId, Callback<KVPMoxPromotionResult> action) {
    _account->GetPromotion(placementId, /*isCache=*/true, std::move(action));
}

void Mox::ShowPromotion(const std::string& placementId, bool useFullscreen,
                        Callback<KVPMoxDisplayPromotionResult> displayAction,
                        Callback<KVPMoxPromotionShowContentClickResult> action) {
    _account->ShowPromotion(placementId, useFullscreen, std::move(displayAction), std::move(action));
}

void Mox::ShowPromotion(const std::string& placementId, bool useFullscreen,
                        Callback<KVPMoxPromotionShowContentClickResult> action) {
    ShowPromotion(placementId, useFullscreen, {}, std::move(action));
}

void Mox::ShowPromotion(const std::string& placementId, Callback<KVPMoxPromotionShowContentClickResult> action) {
    ShowPromotion(placementId, /*useFullscreen=*/true, std::move(action));
}

void Mox::ShowWeb(const KVPWebInfo& webInfo, Callback<KVPMoxCloseResult> action) {
    _account->ShowWeb(webInfo, DispatcherOf(webInfo.SchemeActions), std::move(action));
}

void Mox::ShowWeb(std::string title, std::string url, std::optional<std::string> postData) {
    // Designated members have to stand in the order of their declaration, and those left out keep
    // their defaults.
    ShowWeb({.Url = std::move(url), .Title = std::move(title), .PostData = std::move(postData)});
}

void Mox::ShowPlate(int group, const ZECSInfo& param, PlateCallbacks callbacks) {
    _account->ShowPlate(group, param, std::move(callbacks));
}

void Mox::BillingRequestProducts(const std::vector<std::string>& productIds,
                                 Callback<KVPMoxRequestProductsResult> action) {
    _account->BillingRequestProducts(productIds, std::move(action));
}

void Mox::BillingPayment(const KVPPaymentInfo& paymentInfo, Callback<KVPMoxBillingResult> action) {
    _account->BillingPayment(paymentInfo, std::move(action));
}

void Mox::BillingRestore(const KVPRestoreInfo& restoreInfo, bool showProgressIndicator,
                         Callback<KVPMoxBillingResult> action) {
    _account->BillingRestore(restoreInfo, showProgressIndicator, std::move(action));
}

void Mox::SetOutOfAppPurchasesObserver(std::function<void()> action) {
    _account->SetOutOfAppPurchasesObserver(std::move(action));
}

void Mox::TrackingEvent(const std::string& eventTitle, const StringMap& param) {
    _account->TrackingEvent(eventTitle, param);
}

} // namespace VEXO::Sdk
