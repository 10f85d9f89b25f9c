/*
 * Answers platform operations from a table of scripted codes and JSON result sets. A typical call
 * is logged, looked up in the table, turned into its typed result and handed to Execute together
 * with the caller's callback. Request and Query work by operation name and share the remembered
 * values, so what a "Set" stores through one can be read by a "Get" through the other. Initialize
 * is the one operation that may be held back: it waits until PushInit has been answered.
 */
#include "Sdk/Local/ScriptedAnswers.h"

#include "Sdk/Local/LocalWeb.h"

namespace VEXO::Sdk {
namespace {

using KVPMoxMainThread::Execute;

/// "GetCountry" and "SetCountry" both name "Country".
std::string_view RememberedName(std::string_view operation, std::string_view verb) {
    // The comparison is case-sensitive, so "getMoxSampleUUID2" names nothing here and is answered
    // from the table. An empty name means "not such an operation", and callers test for it before
    // they store.
    return operation.starts_with(verb) ? operation.substr(verb.size()) : std::string_view{};
}

// A lone argument is stored bare, so that "Get" answers the value and not a list around it: ["KR"]
// is kept as "KR", while ["a", "b"] stays a list.
Json StoredFormOf(const Json& arguments) {
    return arguments.Size() == 1 ? arguments[0] : arguments;
}

/// Settings that keep one value per option, the option being the first argument.
bool IsKeptPerOption(std::string_view name) {
    return name == "InputLogOption";
}

/// Where a "Set" keeps its value and a "Get" finds it.
std::string RememberedKey(std::string_view name, const Json& arguments) {
    // With the arguments [3, true] the key is "InputLogOption/3", and a "Get" with [3] builds the
    // same one.
    return IsKeptPerOption(name) ? std::string(name) + "/" + arguments[0].Dump() : std::string(name);
}

Json StoredValue(std::string_view name, const Json& arguments) {
    return IsKeptPerOption(name) ? arguments[1] : StoredFormOf(arguments);
}

/// A request for permissions is granted in full: every name asked for, each with its grant.
Json Granted(const Json& arguments) {
    Json permissions = Json::Array{};
    Json grantResults = Json::Array{};
    for (const auto& permission : arguments[0]["requestPermissionsHashMap"].Members()) {
        permissions.Append(permission.Key);
        grantResults.Append(0);
    }
    return {{"requestCode", arguments[1]}, {"permissions", permissions}, {"grantResults", grantResults}};
}

/// One page of the answer's list `member`, from `offset`, at most `limit` long. The answer says whether more follow
/// as a flag or, for a cursor, as where the next page starts (0 at the end).
Json Page(Json result, std::string_view member, int offset, int limit, bool cursor) {
    // This refers into `result`, so the page is gathered in a list of its own and written back
    // only once nothing more is read from here.
    const Json& all = result[member];
    if (!all.IsArray() || offset < 0 || limit <= 0)
        return result;
    const auto total = static_cast<int>(all.Size());
    Json page = Json::Array{};
    for (int index = offset; index < std::min(total, offset + limit); ++index)
        page.Append(all[static_cast<std::size_t>(index)]);
    // Of 14 entries, offset 10 and limit 3 give indexes 10 to 12 and more to come, since 13 < 14;
    // offset 10 and limit 10 give 10 to 13 and no more.
    const bool more = offset + limit < total;
    result[member] = page;
    result["hasNext"] = cursor ? Json(more ? offset + limit : 0) : Json(more);
    return result;
}

} // namespace

// Only the code and its text change, so the scripted result set survives a failure and is in use
// again once the code is back to 0.
void ScriptedAnswers::SetCode(const std::string& operation, int errorCode) {
    ScriptedAnswer answer = For(operation);
    answer.errorCode = errorCode;
    answer.errorText = errorCode == 0 ? "" : "scripted failure " + std::to_string(errorCode);
    Set(operation, std::move(answer));
}

// Builds the result at the time of the call, from a copy of the table's answer, so a later change
// to the table does not reach an answer already under way. The call is logged even when its script
// is a failure.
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
    // A failure's result set goes along as JSON text in the detail, since the block above skips
    // it. A maintenance has it in both places.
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
        // Set in this second task and not at the call, so an Initialize asked for between the call
        // and its answer still waits. The code of the push's answer is not looked at: a failure
        // releases the waiting calls too.
        _pushInitAnswered = true;
        for (auto& waiting : std::exchange(_waitingForPush, {}))
            Answer("Initialize", waiting);
    });
}

// A call that has to wait is logged only when it is answered, so Calls() shows "Initialize" after
// "PushInit" even if it was asked for first.
void ScriptedPlatform::Initialize(Callback<KVPMoxInitialInfoResult> action) {
    if (_pushInitAnswered)
        Answer("Initialize", action);
    else
        _waitingForPush.push_back(std::move(action));
}

void ScriptedPlatform::Login(std::optional<ZELoginType> loginType, Callback<KVPMoxLoginResult> action) {
    // The result is needed before it is sent, because only a successful login may change the
    // remembered type.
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

void ScriptedPlatform::GetKalvorSN(Callback<KVPMoxKalvorSNResult> action) {
    AnswerKalvorSN("web", action);
}

void ScriptedPlatform::GetKalvorSN(bool useNative, Callback<KVPMoxKalvorSNResult> action) {
    AnswerKalvorSN(useNative ? "native" : "web", action);
}

void ScriptedPlatform::GetKalvorSN(const std::string& title, const std::string& description, bool useNative,
                                   Callback<KVPMoxKalvorSNResult> action) {
    AnswerKalvorSN(std::string(useNative ? "native" : "web") + " \"" + title + "\" \"" + description + "\"", action);
}

void ScriptedPlatform::AnswerKalvorSN(const std::string& how, const Callback<KVPMoxKalvorSNResult>& action) {
    Answer("GetKalvorSN", action);
    // The table knows only the plain name, so the way of asking is added to the log afterwards.
    // This must follow directly, while the last entry is still this call's.
    _calls.back() += " " + how;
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
    // A non-zero code for "ShowPromotionClick" plays a promotion that is shown but not clicked:
    // the second callback then gets no answer.
    if (_answers.For("ShowPromotionClick").errorCode == 0)
        Answer("ShowPromotionClick", action);
}

void ScriptedPlatform::ShowWeb(const KVPWebInfo& webInfo, SchemeHandler, Callback<KVPMoxCloseResult> action) {
    // Held back from Execute so that "signedOn" can be written into the JSON form first. The
    // member is added only when the sign-on was asked for and the page succeeded.
    auto result = AnswerTo<KVPMoxCloseResult>("ShowWeb");
    if (webInfo.MemberSSO && result.IsSuccess()) {
        // The member's sign-on goes only to the platform's own hosts, whatever address the page was asked for.
        Json record = result.resultJson();
        record["result"]["signedOn"] = IsSignOnHost(webInfo.Url.value_or(""));
        result.SetResultJson(std::move(record));
    }
    Execute(action, std::move(result));
}

bool ScriptedPlatform::IsSignOnHost(std::string_view url) const {
    const auto start = url.find("://");
    if (start == std::string_view::npos)
        return false;
    std::string_view host = url.substr(start + 3);
    host = host.substr(0, host.find_first_of("/?#"));
    // Neither a port nor a user before the host counts.
    if (const auto at = host.rfind('@'); at != std::string_view::npos)
        host = host.substr(at + 1);
    host = host.substr(0, host.find(':'));
    const ScriptedAnswer hosts = _answers.For("SignOnHosts");
    if (!hosts.result.IsArray())
        return false;
    for (const Json& own : hosts.result.Items())
        if (own.IsString() && own.AsString() == host)
            return true;
    return false;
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
    // The check goes through Query, so "CanDeleteAccount" is logged as well. A refusal replaces
    // whatever the table held, a scripted failure included.
    if (name == "UnregisterKalvorMembership" && !Query("CanDeleteAccount", {}).AsBool()) {
        result = KVPJsonResult(ZEErrorCode::CODE_REQUEST_REFUSED, "the account cannot be deleted");
    } else if (name == "GetKakaoInvitableFriends" && result.IsSuccess()) {
        result.result = Page(result.result, "friends", arguments[0].AsInt(), arguments[1].AsInt(), false);
    } else if (name == "GetFriends" && result.IsSuccess()) {
        // A page of ten, from the cursor that the page before gave.
        result.result = Page(result.result, "friends", arguments[1].AsInt(), 10, true);
    } else if (name == "RequestPermissions" && result.IsSuccess()) {
        result.result = Granted(arguments);
    } else if (const auto set = RememberedName(operation, "Set"); !set.empty() && result.IsSuccess()) {
        _remembered.insert_or_assign(RememberedKey(set, arguments), StoredValue(set, arguments));
    } else if (const Json* remembered = _remembered.TryGet(RememberedKey(RememberedName(operation, "Get"), arguments));
               remembered && result.IsSuccess()) {
        // Names that do not start with "Get" give an empty key, under which nothing is ever
        // stored, so they keep the table's answer.
        result.result = *remembered;
    }
    Execute(action, std::move(result));
}

// Answers in the return value, without a callback. A "Set" tells whether it was accepted; a read
// tries the letter codes, then the remembered values, then the table.
Json ScriptedPlatform::Query(std::string_view operation, const Json& arguments) {
    _calls.emplace_back(operation);
    if (const auto set = RememberedName(operation, "Set"); !set.empty()) {
        const ScriptedAnswer answer = _answers.For(std::string(operation));
        if (answer.errorCode != 0)
            return false;
        // A null forgets the value, so that the default comes back.
        if (StoredValue(set, arguments).IsNull())
            _remembered.erase(RememberedKey(set, arguments));
        else
            _remembered.insert_or_assign(RememberedKey(set, arguments), StoredValue(set, arguments));
        return true;
    }
    // The letter codes follow the country and the locale that were set.
    if (const Json* country = _remembered.TryGet("Country"); operation == "GetCountryLetterCode" && country)
        return LetterCodeOf(static_cast<ZECountry>(country->AsInt()));
    if (const Json* locale = _remembered.TryGet("Locale"); operation == "GetLocaleLetterCode" && locale)
        return LetterCodeOf(static_cast<ZELocale>(locale->AsInt()));
    if (const Json* remembered = _remembered.TryGet(RememberedKey(RememberedName(operation, "Get"), arguments)))
        return *remembered;
    const ScriptedAnswer answer = _answers.For(std::string(operation));
    // An empty object is what an operation without a script has, and a query gives null for it.
    return answer.result.IsObject() && answer.result.Size() == 0 ? Json() : answer.result;
}

} // namespace VEXO::Sdk
