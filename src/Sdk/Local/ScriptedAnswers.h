#pragma once

#include "Sdk/ZEAccountNative.h"

namespace VEXO::Sdk {

/// What one operation answers: its code and its result set, as JSON.
struct ScriptedAnswer {
    int errorCode = 0;
    Json result = Json::Object{};
    std::string errorText;
};

/// One answer for each operation, by its name. An operation without one succeeds with an empty result.
class ScriptedAnswers {
public:
    /// The answers that the sample app starts with: every operation succeeds with invented values.
    static ScriptedAnswers Demo();

    void Set(std::string operation, ScriptedAnswer answer) { _answers.insert_or_assign(std::move(operation), answer); }
    void SetCode(const std::string& operation, int errorCode);
    ScriptedAnswer For(const std::string& operation) const { return _answers.ValueOr(operation); }

private:
    OrderedMap<std::string, ScriptedAnswer> _answers;
};

/// A platform that answers every operation from a table, always in a later frame. What a "Set" operation is given, a
/// "Get" of the same name reads back; "Initialize" answers after "PushInit" has.
class ScriptedPlatform final : public ZEAccountNative {
public:
    explicit ScriptedPlatform(ScriptedAnswers answers = ScriptedAnswers::Demo()) : _answers(std::move(answers)) {}

    ScriptedAnswers& Answers() { return _answers; }
    /// Every operation asked for, by name, in order.
    const std::vector<std::string>& Calls() const { return _calls; }

    void SetLocale(ZELocale locale) override;
    void SetOptions(const ZEOptions& options) override;
    void PushInit(Callback<KVPMoxPushInitializeResult> action) override;
    void Initialize(Callback<KVPMoxInitialInfoResult> action) override;

    void Login(std::optional<ZELoginType> loginType, Callback<KVPMoxLoginResult> action) override;
    void LoginByLastKalvorSN(Callback<KVPMoxLoginResult> action) override;
    void GetUserInfo(Callback<KVPMoxUserInfoResult> action) override;
    void SignOut(Callback<KVPMoxSignOutResult> action) override;
    /// Recorded as "GetKalvorSN" and how it asks: "web", "native", or "native" with the title and the description.
    void GetKalvorSN(Callback<KVPMoxKalvorSNResult> action) override;
    void GetKalvorSN(bool useNative, Callback<KVPMoxKalvorSNResult> action) override;
    void GetKalvorSN(const std::string& title, const std::string& description, bool useNative,
                     Callback<KVPMoxKalvorSNResult> action) override;
    void AuthenticateOtp(Callback<KVPMoxResult> action) override;

    void GetPromotion(const std::string& placementId, bool isCache, Callback<KVPMoxPromotionResult> action) override;
    void ShowPromotion(const std::string& placementId, bool useFullscreen,
                       Callback<KVPMoxDisplayPromotionResult> displayAction,
                       Callback<KVPMoxPromotionShowContentClickResult> action) override;
    /// A page asked for with the member's sign-on gets it only on a host of the answer "SignOnHosts".
    void ShowWeb(const KVPWebInfo& webInfo, SchemeHandler, Callback<KVPMoxCloseResult> action) override;
    bool IsSignOnHost(std::string_view url) const;
    void ShowPlate(int group, const ZECSInfo& param, PlateCallbacks callbacks) override;
    /// A `LocalWeb`.
    Ref<KVPWeb> CreateWeb(const KVPWebSettings& webSettings) override;

    void BillingRequestProducts(const std::vector<std::string>& productIds,
                                Callback<KVPMoxRequestProductsResult> action) override;
    void BillingPayment(const KVPPaymentInfo& paymentInfo, Callback<KVPMoxBillingResult> action) override;
    void BillingRestore(const KVPRestoreInfo& restoreInfo, bool showProgressIndicator,
                        Callback<KVPMoxBillingResult> action) override;
    void TrackingEvent(const std::string& eventTitle, const StringMap& param) override;

    void Request(std::string_view operation, const Json& arguments, Callback<KVPJsonResult> action) override;
    Json Query(std::string_view operation, const Json& arguments) override;

private:
    /// The table's answer to `operation`, as a result of that type.
    template <class Result>
    Result AnswerTo(const std::string& operation);
    template <class Result>
    void Answer(const std::string& operation, const Callback<Result>& action);
    void AnswerKalvorSN(const std::string& how, const Callback<KVPMoxKalvorSNResult>& action);

    ScriptedAnswers _answers;
    std::vector<std::string> _calls;
    /// What the "Set" operations were given, by the name after "Set".
    OrderedMap<std::string, Json> _remembered;
    bool _pushInitAnswered = false;
    std::vector<Callback<KVPMoxInitialInfoResult>> _waitingForPush;
};

} // namespace VEXO::Sdk
