/*
 * Plays the platform's part against a local server: sign-in, promotions, pages, support and
 * payments. A public call starts a coroutine and returns; Answer awaits it and turns its value or
 * its exception into the callback's result. Requests go through Ask, which adds the current token,
 * and AskFor, which reads the reply into a type. The token lives both in _token and in the sign-in
 * file, and the two are set and cleared together so that a later Initialize can restore the
 * sign-in.
 */
#include "Sdk/Local/LocalPlatform.h"

#include "Engine/Base/Files.h"
#include "Engine/Base/Paths.h"
#include "Engine/Base/Strings.h"
#include "Engine/Device/Device.h"
#include "Engine/Net/Http.h"
#include "Sdk/Local/LocalLog.h"

namespace VEXO::Sdk {
namespace {

using KVPMoxMainThread::Execute;
using PlatformScreens::ChooserPurpose;
using enum ZEErrorCode;

// Covers one request to the server, not a whole operation: time spent in a chooser or a
// confirmation does not count.
constexpr TimeSpan RequestTimeout = 15_s;

/// Ends an operation with this code.
struct PlatformError : std::runtime_error {
    // Thrown anywhere inside an operation's coroutine, it travels up through the awaits to Answer,
    // which passes the code and the text to the callback.
    PlatformError(ZEErrorCode code, const std::string& text) : runtime_error(text), Code(code) {}

    ZEErrorCode Code;
};

Json GuestOfThisDevice() {
    return {{"device", Device::UniqueIdentifier()}};
}

/// The member who signed in last on this device, kept past a sign-out so that the chooser offers them first.
std::string LastMemberPath() {
    return Paths::PersistentData() + "/last-member";
}

} // namespace

std::string LocalPlatform::SignInPath() {
    return Paths::PersistentData() + "/sign-in";
}

void LocalPlatform::RememberSignIn(const std::string& token) {
    Files::Write(SignInPath(), token, Files::Access::OwnerOnly);
}

// Turns a piece of work into one callback. The parameters are taken by value, since the coroutine
// goes on after its caller has returned. Work without a value reports a default-made result.
template <class Result, class Value>
Task<> LocalPlatform::Answer(Callback<Result> action, Task<Value> work) {
    try {
        if constexpr (std::is_void_v<Value>) {
            co_await std::move(work);
            Execute(action, Result());
        } else {
            Execute(action, Result(co_await std::move(work)));
        }
    } catch (const PlatformError& error) {
        // This handler must stay ahead of the next one: PlatformError is a std::exception too, and
        // would otherwise lose its code.
        Execute(action, Result(error.Code, error.what()));
    } catch (const std::exception& error) {
        // Any other standard exception is reported as a network error, whether or not the network
        // was the cause.
        Execute(action, Result(CODE_NETWORK_ERROR, error.what()));
    }
}

// Posts the body to the server and returns the "data" of its reply; the path "/user" goes to
// /platform/user. The token is copied in as soon as the call starts, before the first wait, which
// EndSignIn relies on.
Task<Json> LocalPlatform::Ask(std::string path, Json body) {
    body["token"] = _token;
    const HttpResponse response = co_await Http::Send({.Method = "POST",
                                                       .Url = _serverUrl + "/platform" + path,
                                                       .Body = body.Dump(),
                                                       .ContentType = "application/json",
                                                       .Timeout = RequestTimeout},
                                                      DestroyCancellationToken());
    // Two kinds of failure are kept apart: a request that did not succeed is a network error,
    // while a reply whose "result" is false is a refusal with the server's reason.
    if (!response.IsSuccessful())
        throw PlatformError(CODE_NETWORK_ERROR, response.Error);
    const Json answer = Json::Parse(response.Body);
    if (!answer["result"].AsBool())
        throw PlatformError(CODE_REQUEST_REFUSED, answer["reason"].ToString());
    co_return answer["data"];
}

template <class ResultSet>
Task<ResultSet> LocalPlatform::AskFor(std::string path, Json body) {
    co_return FromJson<ResultSet>(co_await Ask(std::move(path), std::move(body)));
}

void LocalPlatform::Initialize(Callback<KVPMoxInitialInfoResult> action) {
    // A missing file gives an empty token, which means that nobody is signed in.
    _token = Files::Read(SignInPath()).value_or("");
    Execute(action, {});
}

// A guest signs in directly by device. No type, or ZELoginTypeKVCom, opens the account chooser,
// and the remaining types are refused.
void LocalPlatform::Login(std::optional<ZELoginType> loginType, Callback<KVPMoxLoginResult> action) {
    if (loginType == ZELoginType::ZELoginTypeGuest)
        Answer(action, SignIn(GuestOfThisDevice()));
    else if (!loginType || loginType == ZELoginType::ZELoginTypeKVCom)
        Answer(action, ChooseAndSignIn());
    else
        Refuse(action);
}

Task<LoginResultSet> LocalPlatform::ChooseAndSignIn() {
    const auto serial = co_await ChooseMember(ChooserPurpose::SignIn);
    // No serial means that the user chose to go on as a guest.
    co_return co_await SignIn(serial ? Json{{"member", *serial}} : GuestOfThisDevice());
}

// Returns the chosen member's serial, or nothing for a guest. Cancelling is thrown instead, so
// callers need no case for it.
Task<std::optional<std::int64_t>> LocalPlatform::ChooseMember(ChooserPurpose purpose) {
    using enum PlatformScreens::AccountChoice::Kind;
    auto members = co_await AskFor<std::vector<PlatformScreens::Member>>("/members");
    // A missing or unreadable record gives 0, so the chooser still opens without a last member.
    const std::int64_t lastSerial = Strings::TryParseInt64(Files::Read(LastMemberPath()).value_or("")).value_or(0);
    const auto choice = co_await PlatformScreens::ChooseAccount(std::move(members), purpose, lastSerial);
    if (choice.Chosen == None)
        throw PlatformError(CODE_LOGIN_USER_CANCELED, "The user cancelled.");
    if (choice.Chosen == Guest)
        co_return std::nullopt;
    // The server creates the member and answers with the new serial, which is then used like a
    // chosen one.
    if (choice.Chosen == NewMember)
        co_return (co_await Ask("/members/new")).AsInt64();
    co_return choice.Serial;
}

Task<LoginResultSet> LocalPlatform::SignIn(Json user) {
    // Read before the body is moved into the request, because the user's data can no longer be
    // relied on afterwards.
    const std::string member = user.Contains("member") ? user["member"].ToString() : std::string();
    const auto login = co_await AskFor<LoginResultSet>("/sign-in", std::move(user));
    RememberSignIn(login.qzToken);
    // A guest has no serial, so a guest sign-in leaves the last member's record as it was.
    if (!member.empty())
        Files::Write(LastMemberPath(), member);
    _token = login.qzToken;
    co_return login;
}

void LocalPlatform::GetKalvorSN(Callback<KVPMoxKalvorSNResult> action) {
    Answer(action, ChooseMemberToLink());
}

// The arguments of this overload and the next change nothing here; all three open the same
// chooser.
void LocalPlatform::GetKalvorSN(bool, Callback<KVPMoxKalvorSNResult> action) {
    Answer(action, ChooseMemberToLink());
}

void LocalPlatform::GetKalvorSN(const std::string&, const std::string&, bool, Callback<KVPMoxKalvorSNResult> action) {
    Answer(action, ChooseMemberToLink());
}

Task<KalvorSNResultSet> LocalPlatform::ChooseMemberToLink() {
    // Linking needs a member: a guest choice would make value() throw, and Answer would report it
    // as a network error. The serial is kept for LoginByLastKalvorSN.
    _lastKalvorSN = (co_await ChooseMember(ChooserPurpose::Link)).value();
    co_return KalvorSNResultSet{_lastKalvorSN};
}

void LocalPlatform::LoginByLastKalvorSN(Callback<KVPMoxLoginResult> action) {
    Answer(action, SignIn({{"member", _lastKalvorSN}}));
}

void LocalPlatform::GetUserInfo(Callback<KVPMoxUserInfoResult> action) {
    Answer(action, FetchUser());
}

Task<UserInfoResultSet> LocalPlatform::FetchUser() {
    // Without a token the answer is known, so the server is not asked.
    if (_token.empty())
        throw PlatformError(CODE_NOT_SIGNED_IN, "Nobody is signed in.");
    co_return co_await AskFor<UserInfoResultSet>("/user");
}

void LocalPlatform::SignOut(Callback<KVPMoxSignOutResult> action) {
    Answer(action, EndSignIn());
}

Task<> LocalPlatform::EndSignIn() {
    // This device forgets the user even when the server cannot be told.
    auto told = Ask("/sign-out");
    // The request is already under way with its copy of the token, so clearing it here does not
    // affect it. Awaiting comes last because a failure is thrown there; the callback then hears of
    // the error though the device is signed out.
    ForgetSignIn();
    co_await std::move(told);
}

void LocalPlatform::ForgetSignIn() {
    _token.clear();
    Files::Remove(SignInPath());
}

void LocalPlatform::GetPromotion(const std::string& placementId, bool isCache, Callback<KVPMoxPromotionResult> action) {
    Answer(action, FetchPromotion(placementId, isCache));
}

Task<> LocalPlatform::FetchPromotion(std::string placementId, bool isCache) {
    // A fetched promotion is reused only when the caller allows it. Otherwise it is fetched again
    // and replaces the one held for that placement.
    if (isCache && _promotions.contains(placementId))
        co_return;
    auto promotion = co_await AskFor<PlatformScreens::Promotion>("/promotion", {{"placement", placementId}});
    _promotions.insert_or_assign(placementId, std::move(promotion));
}

void LocalPlatform::ShowPromotion(const std::string& placementId, bool,
                                  Callback<KVPMoxDisplayPromotionResult> displayAction,
                                  Callback<KVPMoxPromotionShowContentClickResult> action) {
    const auto* promotion = _promotions.TryGet(placementId);
    // Showing does not fetch: GetPromotion must have finished for this placement first.
    if (!promotion) {
        Execute(displayAction, {CODE_REQUEST_REFUSED, "No promotion has been fetched for this placement."});
        return;
    }
    // Promote takes its own copy, so a later fetch may replace the stored promotion while this one
    // is on screen.
    Promote(*promotion, std::move(action));
    Execute(displayAction, {});
}

Task<> LocalPlatform::Promote(PlatformScreens::Promotion promotion,
                              Callback<KVPMoxPromotionShowContentClickResult> action) {
    // Closing the promotion without a click ends here, and the click callback is not called.
    if (!co_await PlatformScreens::ShowPromotion(promotion))
        co_return;
    KVPMoxPromotionShowContentClickResult click(PromotionClickResultSet{promotion.Url});
    click.requestTag = ZERequestTypeTag::ZERequestTypePromotionMeta;
    Execute(action, click);
}

void LocalPlatform::ShowWeb(const KVPWebInfo& webInfo, SchemeHandler, Callback<KVPMoxCloseResult> action) {
    // Pages are opened by address alone, so a request that carries post data is refused.
    if (webInfo.PostData)
        Refuse(action);
    else
        Answer(action, PlatformScreens::ShowPage(webInfo.Url.value_or(""), webInfo.Title));
}

void LocalPlatform::ShowPlate(int, const ZECSInfo&, PlateCallbacks callbacks) {
    Support(std::move(callbacks));
}

Task<> LocalPlatform::Support(PlateCallbacks callbacks) {
    // ShowSupport returns true when the user asks to unregister. Answer catches a failure of that
    // and reports it to its own callback, so the close callback still follows.
    if (co_await PlatformScreens::ShowSupport(_serverUrl + "/platform/pages/"))
        co_await Answer(callbacks.kalvorUnregisterAction, Unregister());
    Execute(callbacks.closeAction, {});
}

Task<> LocalPlatform::Unregister() {
    // Unlike signing out, the server comes first: if it refuses or cannot be reached, the
    // exception skips the next line and the user stays signed in.
    co_await Ask("/unregister");
    ForgetSignIn();
}

void LocalPlatform::BillingRequestProducts(const std::vector<std::string>& productIds,
                                           Callback<KVPMoxRequestProductsResult> action) {
    Answer(action, AskFor<ProductsResultSet>("/products", {{"productIds", productIds}}));
}

void LocalPlatform::BillingPayment(const KVPPaymentInfo& paymentInfo, Callback<KVPMoxBillingResult> action) {
    Answer(action, Pay(paymentInfo));
}

// Looks the product up, asks the user, and only then sends the payment, so a product not on sale
// or a cancelled confirmation never reaches "/pay".
Task<BillingResultSet> LocalPlatform::Pay(KVPPaymentInfo paymentInfo) {
    const auto offer =
        co_await AskFor<ProductsResultSet>("/products", {{"productIds", std::vector{paymentInfo.ProductId}}});
    // The empty check comes first, as front() on an empty list is undefined.
    if (offer.products.empty() || !offer.products.front().valid)
        throw PlatformError(CODE_REQUEST_REFUSED, "The store does not sell this product.");
    if (!co_await PlatformScreens::ConfirmPayment(offer.products.front()))
        throw PlatformError(CODE_BILLING_VENDOR_PURCHASE_USER_CANCEL, "The user cancelled.");
    // The payment's JSON text is parsed back into a Json value so that Ask can add the token to
    // it.
    co_return co_await AskFor<BillingResultSet>("/pay", Json::Parse(paymentInfo.ToString()));
}

void LocalPlatform::BillingRestore(const KVPRestoreInfo& restoreInfo, bool, Callback<KVPMoxBillingResult> action) {
    Answer(action, AskFor<BillingResultSet>("/unfinished", Json::Parse(restoreInfo.ToString())));
}

void LocalPlatform::TrackingEvent(const std::string& eventTitle, const StringMap& param) {
    // A receipt is a secret, and has no place in a log.
    StringMap details = param;
    // Taken out of a copy, so the caller's parameters keep their entry.
    details.erase("stampid");
    LocalLog::Write(eventTitle, details);
}

} // namespace VEXO::Sdk
