#include "Sdk/Local/ScriptedAnswers.h"

#include "Sdk/Local/LocalWeb.h"

namespace VEXO::Sdk {
namespace {

using KVPMoxMainThread::Execute;

/// "GetCountry" and "SetCountry" both name "Country".
std::string_view RememberedName(std::string_view operation, std::string_view verb) {
    return operation.starts_with(verb) ? operation.substr(verb.size()) : std::string_view{};
}

Json StoredFormOf(const Json& arguments) {
    return arguments.Size() == 1 ? arguments[0] : arguments;
}

} // namespace

void ScriptedAnswers::SetCode(const std::string& operation, int errorCode) {
    ScriptedAnswer answer = For(operation);
    answer.errorCode = errorCode;
    answer.errorText = errorCode == 0 ? "" : "scripted failure " + std::to_string(errorCode);
    Set(operation, std::move(answer));
}

template <class Result>
Result ScriptedPlatform::AnswerTo(const std::string& operation) {
    _calls.push_back(operation);
    const ScriptedAnswer answer = _answers.For(operation);
    Result result;
    if constexpr (requires { result.result; }) {
        using ResultSet = decltype(result.result);
        // A maintenance says what it is in the result set, beside its code.
        if (answer.errorCode == 0 ||
            answer.errorCode == ZEEnum::AsInt(ZEErrorCode::CODE_MOXSERVER_CONSOLE_MAINTENANCE)) {
            if constexpr (std::is_same_v<ResultSet, Json>)
                result.result = answer.result;
            else
                result.result = FromJson<ResultSet>(answer.result);
        }
    }
    result.errorCode = answer.errorCode;
    result.errorText = answer.errorText;
    if (answer.errorCode != 0 && answer.result.Size() > 0)
        result.errorDetail = answer.result.Dump();
    return result;
}

template <class Result>
void ScriptedPlatform::Answer(const std::string& operation, const Callback<Result>& action) {
    Execute(action, AnswerTo<Result>(operation));
}

void ScriptedPlatform::SetLocale(ZELocale locale) {
    _remembered.insert_or_assign("Locale", ZEEnum::AsInt(locale));
}

void ScriptedPlatform::SetOptions(const ZEOptions& options) {
    _remembered.insert_or_assign("Options", Json::Parse(options.ToString()));
}

void ScriptedPlatform::PushInit(Callback<KVPMoxPushInitializeResult> action) {
    Answer("PushInit", action);
    // What waited for the push to be set up comes after its answer.
    Execute([this] {
        _pushInitAnswered = true;
        for (auto& waiting : std::exchange(_waitingForPush, {}))
            Answer("Initialize", waiting);
    });
}

void ScriptedPlatform::Initialize(Callback<KVPMoxInitialInfoResult> action) {
    if (_pushInitAnswered)
        Answer("Initialize", action);
    else
        _waitingForPush.push_back(std::move(action));
}

void ScriptedPlatform::Login(std::optional<ZELoginType> loginType, Callback<KVPMoxLoginResult> action) {
    auto result = AnswerTo<KVPMoxLoginResult>("Login");
    if (result.IsSuccess())
        _remembered.insert_or_assign("LoginType", loginType ? ZEEnum::AsInt(*loginType) : 9999);
    Execute(action, std::move(result));
}

void ScriptedPlatform::LoginByLastKalvorSN(Callback<KVPMoxLoginResult> action) {
    Answer("LoginByLastKalvorSN", action);
}

void ScriptedPlatform::GetUserInfo(Callback<KVPMoxUserInfoResult> action) {
    Answer("GetUserInfo", action);
}

void ScriptedPlatform::SignOut(Callback<KVPMoxSignOutResult> action) {
    _remembered.erase("LoginType");
    Answer("SignOut", action);
}

void ScriptedPlatform::GetKalvorSN(bool, Callback<KVPMoxKalvorSNResult> action) {
    Answer("GetKalvorSN", action);
}

void ScriptedPlatform::AuthenticateOtp(Callback<KVPMoxResult> action) {
    Answer("AuthenticateOtp", action);
}

void ScriptedPlatform::GetPromotion(const std::string&, bool, Callback<KVPMoxPromotionResult> action) {
    Answer("GetPromotion", action);
}

void ScriptedPlatform::ShowPromotion(const std::string&, bool, Callback<KVPMoxDisplayPromotionResult> displayAction,
                                     Callback<KVPMoxPromotionShowContentClickResult> action) {
    Answer("ShowPromotion", displayAction);
    if (_answers.For("ShowPromotionClick").errorCode == 0)
        Answer("ShowPromotionClick", action);
}

void ScriptedPlatform::ShowWeb(const KVPWebInfo&, SchemeHandler, Callback<KVPMoxCloseResult> action) {
    Answer("ShowWeb", action);
}

void ScriptedPlatform::ShowPlate(int, const ZECSInfo&, PlateCallbacks callbacks) {
    Answer("ShowPlate", callbacks.closeAction);
}

Ref<KVPWeb> ScriptedPlatform::CreateWeb(const KVPWebSettings& webSettings) {
    _calls.emplace_back("CreateWeb");
    return MakeRef<LocalWeb>(webSettings);
}

void ScriptedPlatform::BillingRequestProducts(const std::vector<std::string>&,
                                              Callback<KVPMoxRequestProductsResult> action) {
    Answer("BillingRequestProducts", action);
}

void ScriptedPlatform::BillingPayment(const KVPPaymentInfo&, Callback<KVPMoxBillingResult> action) {
    Answer("BillingPayment", action);
}

void ScriptedPlatform::BillingRestore(const KVPRestoreInfo&, bool, Callback<KVPMoxBillingResult> action) {
    Answer("BillingRestore", action);
}

void ScriptedPlatform::TrackingEvent(const std::string& eventTitle, const StringMap&) {
    _calls.push_back("TrackingEvent " + eventTitle);
}

void ScriptedPlatform::Request(std::string_view operation, const Json& arguments, Callback<KVPJsonResult> action) {
    const std::string name(operation);
    auto result = AnswerTo<KVPJsonResult>(name);
    if (name == "UnregisterKalvorMembership" && !Query("CanDeleteAccount", {}).AsBool()) {
        result = KVPJsonResult(ZEErrorCode::CODE_REQUEST_REFUSED, "the account cannot be deleted");
    } else if (const auto set = RememberedName(operation, "Set"); !set.empty() && result.IsSuccess()) {
        _remembered.insert_or_assign(std::string(set), StoredFormOf(arguments));
    } else if (const Json* remembered = _remembered.TryGet(std::string(RememberedName(operation, "Get")));
               remembered && result.IsSuccess()) {
        result.result = *remembered;
    }
    Execute(action, std::move(result));
}

Json ScriptedPlatform::Query(std::string_view operation, const Json& arguments) {
    _calls.emplace_back(operation);
    if (const auto set = RememberedName(operation, "Set"); !set.empty()) {
        const ScriptedAnswer answer = _answers.For(std::string(operation));
        if (answer.errorCode != 0)
            return false;
        // A null forgets the value, so that the default comes back.
        if (StoredFormOf(arguments).IsNull())
            _remembered.erase(std::string(set));
        else
            _remembered.insert_or_assign(std::string(set), StoredFormOf(arguments));
        return true;
    }
    if (const Json* remembered = _remembered.TryGet(std::string(RememberedName(operation, "Get"))))
        return *remembered;
    const ScriptedAnswer answer = _answers.For(std::string(operation));
    return answer.result.IsObject() && answer.result.Size() == 0 ? Json() : answer.result;
}

} // namespace VEXO::Sdk
