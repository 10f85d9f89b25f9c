/*
 * Adapts the callback-style Mox facade to awaitable tasks and maps its results onto the game's
 * CommonResult. Nearly every operation goes through Await, which starts the facade call, logs the
 * answer and completes a task with it. Init comes first; both login paths then end in GetUserInfo,
 * which stores the user that billing, account info and inquiries read until Logout clears it.
 * RequestProducts fills the product table that purchases and restores take their prices from, so
 * it has to succeed before either can report a real price.
 */
#include "Game/Sdk/KalvorSdk.h"

#include "Engine/Base/Encoding.h"
#include "Engine/Base/Strings.h"
#include "Engine/Device/Device.h"
#include "Engine/Net/Http.h"
#include "Game/GameConfig.h"
#include "Game/Sdk/DorvaneSdk.h"
#include "Game/Store/Publisher/PublisherActions.h"

#include <fmt/format.h>

namespace VEXO::Game {
namespace {

using namespace Sdk;

/// Under this number the platform knows the game.
constexpr auto ServiceSuffix = "@154";
// Marks a guest's id in both GetLoginResult and BillingId; the two must go on building the same
// text from the guid.
constexpr auto GuestSuffix = "@guest_154";
constexpr std::int64_t MicrosPerUnit = 1'000'000;
constexpr int SupportPlateGroup = 1;
constexpr TimeSpan InquiryTimeout = 30_s;

// A success drops the platform's code and text, so callers can test the outcome without knowing
// platform codes.
CommonResult OutcomeOf(const KVPResult& result) {
    return result.IsSuccess() ? CommonResult{} : CommonResult{result.errorCode, result.errorText};
}

/// The same, with the platform's code for a cancellation turned into the game's.
CommonResult OutcomeOf(const KVPResult& result, ZEErrorCode cancellation) {
    // The cancellation is tested first, because the plain conversion would pass it on as an
    // ordinary platform error.
    return result.Is(cancellation) ? CommonResult{CommonResult::UserCancel, result.errorText} : OutcomeOf(result);
}

// For failures found on our side, where the platform gave no error code of its own.
CommonResult Unusable(std::string text) {
    return {CommonResult::Unusable, std::move(text)};
}

// Lets the log tell an empty token from a present one without containing it: "abcd" is logged as
// "(4 characters)".
std::string Masked(const std::string& secret) {
    return fmt::format("({} characters)", secret.size());
}

// One entry a line: coinType with the value 10 becomes "[coinType, 10]".
std::string Describe(const StringMap& map) {
    std::vector<std::string> entries;
    for (const auto& [key, value] : map)
        entries.push_back(fmt::format("[{}, {}]", key, value));
    return Strings::Join(entries, "\n");
}

/// Why the inquiry server's answer gives no key, or success.
CommonResult CheckInquiryToken(const Json& answer) {
    // A retCode that is not a number takes the value Unusable.
    const int retCode = Strings::TryParseInt(answer["retCode"].ToString()).value_or(CommonResult::Unusable);
    if (retCode != 1) {
        const std::string text = answer["retMsg"].HasValue() ? answer["retMsg"].ToString() : "retCode is not 1";
        // The server's 0 is a refusal, and must not pass for our success.
        return {retCode == 0 ? CommonResult::Unusable : retCode, text};
    }
    // A retCode of 1 is not enough: without a key the form's address could not be built.
    return answer["extraData"]["retKey"].ToString().empty() ? Unusable("retKey is empty") : CommonResult{};
}

} // namespace

// An empty InquiryHost falls back to DefaultServer. Every SDK setting other than Dorvane gets the
// Kalvor adapter.
Ref<GameSdk> GameSdk::Create() {
    const auto& config = Core::ServiceLocator::Get<GameConfig>();
    std::string inquiryHost = config.InquiryHost.empty() ? config.DefaultServer : config.InquiryHost;
    if (config.SDK == SDK::Dorvane)
        return MakeRef<DorvaneSdk>(std::move(inquiryHost), config.DefaultServer);
    return MakeRef<KalvorSdk>(std::move(inquiryHost));
}

// The returned callback owns its handler and a token, and asks the token before it runs the
// handler. The facade may therefore keep it longer than this adapter lives: a handler that
// captured `this` is then not entered. Wrap every facade callback that touches a member.
template <class Handler>
auto KalvorSdk::WhileAlive(Handler handler) const {
    return [handler, life = DestroyCancellationToken()](const auto&... arguments) {
        if (!life.IsCancellationRequested())
            handler(arguments...);
    };
}

// The completion source is captured by copy, so it outlives this call. `start` runs before Await
// returns, which is why callers may capture their locals by reference in it. The tag is kept as a
// bare pointer until the answer comes, so pass a string literal. Only the first answer counts; a
// later one is just logged.
template <class Result, class Start>
Task<Result> KalvorSdk::Await(const char* tag, Start start) const {
    const CompletionSource<Result> answer;
    start(Callback<Result>(WhileAlive([this, tag, answer](const Result& result) {
        MoxResultLog(tag, result);
        answer.TrySetResult(result);
    })));
    return answer.GetTask();
}

// Sorts the platform's first answer into cases. The second field of the result says whether a user
// was restored and stored; where it is left out, the user has to sign in.
Task<InitResult> KalvorSdk::Init() {
    using enum ZELoginType;
    // Locale and login types are set before Initialize is called.
    Mox& mox = Mox::Instance();
    mox.SetLocale(ZELocale::KO_KR);
    mox.SetOptions({.defaultLoginTypeList = {ZELoginTypeFaceBook, ZELoginTypeGooglePlus, ZELoginTypeKVCom,
                                             ZELoginTypeNaver, ZELoginTypeApple}});
    // The push result is not looked at: a failed push setup does not stop the start.
    co_await PushInit();
    const auto answer = co_await Await<KVPMoxInitialInfoResult>("Initialize", [&](auto done) { mox.Initialize(done); });

    // This and the next two cases have to stand before the general failure test, which would
    // otherwise report them as errors.
    if (mox.IsAuthCrashError(answer.errorCode))
        co_return InitResult{};
    if (answer.Is(ZEErrorCode::CODE_NEED_OTP_AUTHENTICATION))
        co_return InitResult{{}, (co_await AuthenticateOtp()).IsSuccess()};
    if (answer.Is(ZEErrorCode::CODE_MOXSERVER_CONSOLE_MAINTENANCE)) {
        // Not awaited, since GetPromotion ends only after a click on the banner and would hold up
        // the start until then.
        GetPromotion(PubNoticeBanner::MaintenanceBanner).Forget();
        co_return InitResult{};
    }
    if (!answer.IsSuccess())
        co_return InitResult{OutcomeOf(answer)};
    SetOutOfAppPurchasesObserver();
    // When the user cannot be fetched the start still succeeds, only with false in the second
    // field.
    co_return InitResult{{}, (co_await GetUserInfo()).IsSuccess()};
}

// Hands over two callbacks: `done` answers this call once, while `receive` stays with the facade
// and logs each push that arrives.
Task<KVPMoxPushInitializeResult> KalvorSdk::PushInit() {
    const auto receive = WhileAlive([this](const Json& push) { Log("PushReceiveJson: " + push.Dump()); });
    const auto answer = co_await Await<KVPMoxPushInitializeResult>(
        "PushInit", [&](auto done) { Mox::Instance().PushInit(receive, done); });
    Log("PushInit token: " + Masked(answer.result.token));
    co_return answer;
}

// Succeeds only if the password is accepted and the user is then fetched as well.
Task<CommonResult> KalvorSdk::AuthenticateOtp() {
    const auto answer =
        co_await Await<KVPMoxResult>("AuthenticateOtp", [](auto done) { Mox::Instance().AuthenticateOtp(done); });
    co_return answer.IsSuccess() ? co_await GetUserInfo() : OutcomeOf(answer);
}

// The one place that sets _loginResult, and so the one that makes IsLoggedIn true. A failure
// leaves an earlier user in place.
Task<CommonResult> KalvorSdk::GetUserInfo() {
    const auto answer =
        co_await Await<KVPMoxUserInfoResult>("GetUserInfo", [](auto done) { Mox::Instance().GetUserInfo(done); });
    if (answer.IsSuccess()) {
        // Awaited before the user is stored, so IsLoggedIn stays as it was until push has
        // answered, whatever that answer is.
        co_await PushInit();
        _loginResult = answer.result;
    }
    co_return OutcomeOf(answer);
}

// Await has already started the platform's login when FinishLogin receives the task.
Task<CommonResult> KalvorSdk::Login() {
    return FinishLogin(Await<KVPMoxLoginResult>("Login", [](auto done) { Mox::Instance().Login(done); }));
}

Task<CommonResult> KalvorSdk::GuestLogin() {
    return FinishLogin(Await<KVPMoxLoginResult>(
        "GuestLogin", [](auto done) { Mox::Instance().Login(ZELoginType::ZELoginTypeGuest, done); }));
}

// The shared end of both logins. The platform's login answer alone signs nobody in here: the
// outcome is that of GetUserInfo, which stores the user.
Task<CommonResult> KalvorSdk::FinishLogin(Task<KVPMoxLoginResult> login) {
    const auto answer = co_await std::move(login);
    if (!answer.IsSuccess())
        co_return OutcomeOf(answer, ZEErrorCode::CODE_LOGIN_USER_CANCELED);
    co_return co_await GetUserInfo();
}

Task<CommonResult> KalvorSdk::Logout() {
    const auto answer =
        co_await Await<KVPMoxSignOutResult>("SignOut", [](auto done) { Mox::Instance().SignOut(done); });
    // The user is forgotten even when the platform refuses: the game goes back to its login screen after every
    // logout, and a user still held here would be signed straight back in there.
    _loginResult.reset();
    co_return OutcomeOf(answer);
}

// Without a signed-in user both output arguments keep the caller's values.
void KalvorSdk::GetLoginResult(PublisherState::PublisherAccountInfo& info, bool& isGuestMode) const {
    if (!_loginResult)
        return;
    PublisherState::KalvorInfo& account = info.Kalvor;
    account.Guid = _loginResult->qzsnUserInfo.guid;
    account.ZeToken = _loginResult->qzToken;
    account.ZebCode = _loginResult->qzaCode;
    if (const auto& member = _loginResult->kalvorUserInfo) {
        account.Age = member->Age;
        account.KalvorSn = member->KalvorSN;
        account.HiddenLoginId = member->HiddenLoginId;
        account.KalvorID = member->KalvorID;
    } else {
        account.Age = 0;
        // Without member data the id is built from the guid: "abc" gives "abc@guest_154".
        account.KalvorID = account.Guid + GuestSuffix;
    }
    isGuestMode = _loginResult->qzsnUserInfo.IsGuest();
}

Task<GetNewUserSnResult> KalvorSdk::GetNewUserSn() {
    const auto answer = co_await Await<KVPMoxKalvorSNResult>(
        "GetKalvorSN", [](auto done) { Mox::Instance().GetKalvorSN(/*useNative=*/true, done); });
    // On failure the number is 0, so check the outcome before using it.
    co_return GetNewUserSnResult{OutcomeOf(answer), answer.IsSuccess() ? answer.result.kalvorSN : 0};
}

// The returned number and token come from the login answer, not from the stored user, so they are
// there even if GetUserInfo fails. A failed login is reported as Unusable without text, whatever
// the platform's code was.
Task<LoginWithNewAccountResult> KalvorSdk::LoginWithNewAccount() {
    const auto answer = co_await Await<KVPMoxLoginResult>("LoginByLastKalvorSN",
                                                          [](auto done) { Mox::Instance().LoginByLastKalvorSN(done); });
    if (!answer.IsSuccess())
        co_return LoginWithNewAccountResult{Unusable("")};
    co_await GetUserInfo();
    co_return LoginWithNewAccountResult{{}, std::to_string(answer.result.qzSN), answer.result.qzToken};
}

Task<PurchaseInfoResult> KalvorSdk::RequestProducts(std::vector<std::string> skuList) {
    const auto answer = co_await Await<KVPMoxRequestProductsResult>(
        "BillingRequestProducts", [&](auto done) { Mox::Instance().BillingRequestProducts(skuList, done); });
    PurchaseInfoResult prices{OutcomeOf(answer)};
    // The products are replaced only by a list that arrived: emptied at the start, or by a failed list, they would
    // leave a payment that answers meanwhile priced 0 for the game server, and a restore with nothing to offer.
    if (!answer.IsSuccess())
        co_return prices;

    _products.clear();
    // Products not marked valid are neither stored nor returned. For a repeated id the last entry
    // wins. The caller gets the localized price text to show, while the stored product keeps the
    // micros and currency that Priced needs.
    for (const KVPMoxBillingProduct& product : answer.result.products) {
        if (product.valid != 1)
            continue;
        LogProduct(product);
        _products.insert_or_assign(product.productId, product);
        prices.PurchaseInfo.insert_or_assign(product.productId, product.localizedPrice);
    }
    co_return prices;
}

// The first argument is not used: the nick name sent along is that of the signed-in user, or empty
// without one.
Task<PurchaseResult> KalvorSdk::PurchaseItem(std::string, std::string aid, std::string pid) {
    KVPPaymentInfo payment(pid);
    payment.Meta = StringMap{{"nick_name", _loginResult ? _loginResult->qzsnUserInfo.name : ""}};
    payment.ServicePayload = CreateBillingPayload(aid);
    Log("paymentInfo.Meta = " + Describe(*payment.Meta));
    Log("paymentInfo.ServicePayload = " + Describe(*payment.ServicePayload));

    const auto answer = co_await Await<KVPMoxBillingResult>(
        "BillingPayment", [&](auto done) { Mox::Instance().BillingPayment(payment, done); });
    if (!answer.IsSuccess())
        co_return PurchaseResult{OutcomeOf(answer, ZEErrorCode::CODE_BILLING_VENDOR_PURCHASE_USER_CANCEL), {}};
    const auto& transactions = answer.result.billingTransactions;
    // Priced reads the first product of the first transaction, so both must exist before it is
    // called.
    if (transactions.empty() || transactions.front().products.empty())
        co_return PurchaseResult{Unusable("transaction is empty"), {}};

    const BillingTransaction paid = Priced(transactions.front());
    Log("productId = " + paid.Sku);
    Log("stampToken = " + Masked(paid.StampToken));
    co_return PurchaseResult{{}, paid};
}

// Returns the paid transactions that are still open. Unlike PurchaseItem, it sends the caller's
// user name as the nick name.
Task<RestorePurchaseResult> KalvorSdk::RestorePurchase(std::string userName, std::string aid) {
    const KVPRestoreInfo restore{.ServicePayload = CreateBillingPayload(aid),
                                 .Meta = StringMap{{"nick_name", userName}}};
    const auto answer = co_await Await<KVPMoxBillingResult>("BillingRestore", [&](auto done) {
        Mox::Instance().BillingRestore(restore, /*showProgressIndicator=*/true, done);
    });
    RestorePurchaseResult unfinished{OutcomeOf(answer)};
    if (!answer.IsSuccess())
        co_return unfinished;

    for (const KVPMoxBillingTransaction& transaction : answer.result.billingTransactions) {
        // The emptiness test must come first, as front() on an empty list is undefined. A product
        // missing from the latest list is left out because Priced would give it the price 0.
        const bool isKnown =
            !transaction.products.empty() && _products.contains(transaction.products.front().productId);
        if (isKnown && transaction.state == KVPMoxBillingTransaction::State::PaymentCompleted)
            unfinished.RestoreItems.push_back(Priced(transaction));
    }
    co_return unfinished;
}

// Turns micros into whole currency units: 4,900,000,000 micros become 4900. An id that is not in
// _products gets the price 0, and a transaction without products makes at() throw.
BillingTransaction KalvorSdk::Priced(const KVPMoxBillingTransaction& transaction) const {
    const std::string& sku = transaction.products.at(0).productId;
    const KVPMoxBillingProduct product = _products.ValueOr(sku);
    return {sku, transaction.stampToken, product.priceAmountMicros / MicrosPerUnit, product.priceCurrencyCode};
}

// Used for payment and restore alike, so both name the buyer the same way. An aid of "77" is sent
// as "77@154".
StringMap KalvorSdk::CreateBillingPayload(const std::string& aid) const {
    return {{"billingID", BillingId()}, {"coinType", "10"}, {"billingCharacterID", aid + ServiceSuffix}};
}

// Guests are billed by guid, members by an id that contains "@", or else by number: KalvorSN 123
// gives "123@kv". The result is empty when nobody is signed in or a non-guest has no member data.
std::string KalvorSdk::BillingId() const {
    if (!_loginResult)
        return {};
    if (_loginResult->qzsnUserInfo.IsGuest())
        return _loginResult->qzsnUserInfo.guid + GuestSuffix;
    const auto& member = _loginResult->kalvorUserInfo;
    if (!member)
        return {};
    return Strings::Contains(member->KalvorID, "@") ? member->KalvorID : fmt::format("{}@kv", member->KalvorSN);
}

// Passes purchases made outside the app on to OutOfAppPurchaseCb. Init calls it once the platform
// has started successfully.
void KalvorSdk::SetOutOfAppPurchasesObserver() {
    Log("SetOutOfAppPurchasesObserver");
    Mox::Instance().SetOutOfAppPurchasesObserver(WhileAlive([this] {
        Log("SetOutOfAppPurchasesObserver::received");
        OutOfAppPurchaseCb.Invoke();
    }));
}

// Looks the placement up, shows it, waits for the click and opens the page the click names.
// Success means that the page was requested, not that it was closed.
Task<CommonResult> KalvorSdk::GetPromotion(std::string placementId) {
    const auto lookup = co_await Await<KVPMoxPromotionResult>(
        "GetPromotion", [&](auto done) { Mox::Instance().GetPromotion(placementId, done); });
    if (!lookup.IsSuccess())
        co_return OutcomeOf(lookup);

    // Await does not fit here, as ShowPromotion takes two callbacks: the display result is only
    // logged, and the click is what ends the wait.
    const CompletionSource<KVPMoxPromotionShowContentClickResult> tap;
    const auto logDisplay = WhileAlive([this](const KVPResult& display) {
        Log(fmt::format("showPromotionDisplayResult.errorCode = {}", display.errorCode));
    });
    Mox::Instance().ShowPromotion(placementId, /*useFullscreen=*/true, logDisplay,
                                  [tap](const auto& click) { tap.TrySetResult(click); });
    const auto click = co_await tap.GetTask();

    // Tested before success, so a click with another tag is reported as Unusable even if it
    // carries an error of its own.
    if (click.requestTag != ZERequestTypeTag::ZERequestTypePromotionMeta)
        co_return Unusable("requestTag is not PromotionMeta");
    if (!click.IsSuccess())
        co_return OutcomeOf(click);
    if (click.result.meta.empty())
        co_return Unusable("meta is empty");
    Mox::Instance().ShowWeb({.Url = click.result.meta});
    co_return CommonResult{};
}

// Returns at once with a task that the first of the plate's callbacks completes; later ones are
// only logged. Any callback but the unregistering one counts as success, whatever its error code.
Task<CommonResult> KalvorSdk::CustomerSupport() {
    const CompletionSource<CommonResult> outcome;
    // The reference capture serves only this function. The callback it returns copies `outcome`,
    // because it runs after the function has ended.
    const auto finish = [&](const char* tag) {
        return WhileAlive([this, tag, outcome](const KVPResult& result) {
            MoxResultLog(tag, result);
            outcome.TrySetResult({});
        });
    };
    const auto unregister = WhileAlive([this, outcome](const KVPResult& result) {
        MoxResultLog("PlateUnregister", result);
        // Unregistering has its own two codes, so the caller can tell it from a plate that was
        // merely closed.
        const auto code =
            result.IsSuccess() ? CommonResult::UnregisteredUserSuccess : CommonResult::UnregisteredUserFail;
        outcome.TrySetResult({code, result.errorText});
    });
    Mox::Instance().ShowPlate(SupportPlateGroup, {{"gameVersion", "2.3.3"}, {"gameSN", "111111"}},
                              {.closeAction = finish("PlateClose"),
                               .dataBackupAction = finish("PlateDataBackup"),
                               .dataRestoreAction = finish("PlateDataRestore"),
                               .kalvorUnregisterAction = unregister,
                               .actionPerformedAction = finish("PlateActionPerformed")});
    return outcome.GetTask();
}

// Ends when the page is closed, not when it opens.
Task<CommonResult> KalvorSdk::ShowWebPage(std::string url) {
    const auto closed =
        co_await Await<KVPMoxCloseResult>("ShowWeb", [&](auto done) { Mox::Instance().ShowWeb({.Url = url}, done); });
    co_return OutcomeOf(closed);
}

// Asks the inquiry server for a key, then opens the inquiry form with it. It needs a stored user
// with member data, and both tests must precede the body, which reads the two.
Task<CommonResult> KalvorSdk::ShowCustomerOneOne(std::string userName, std::int64_t level) {
    if (!_loginResult)
        co_return Unusable("Login result is null");
    if (!_loginResult->kalvorUserInfo)
        co_return Unusable("Member information is null");

    const Json body{{"n8KalvorSn", std::to_string(_loginResult->kalvorUserInfo->KalvorSN)},
                    {"strCharacterName", userName},
                    {"strKalvorID", _loginResult->kalvorUserInfo->KalvorID},
                    {"n4Level", std::to_string(level)},
                    {"qzToken", _loginResult->qzToken},
                    {"channelingCode", "kv"}};
    // The request ends with this adapter's life or after 30 seconds, whichever comes first.
    const HttpResponse response = co_await Http::Send({.Method = "POST",
                                                       .Url = _inquiryHost + "/qel/Inquiry/GetToken",
                                                       .Body = body.Dump(),
                                                       .ContentType = "application/json",
                                                       .Timeout = InquiryTimeout},
                                                      DestroyCancellationToken());
    if (!response.IsSuccessful())
        co_return Unusable(response.Error);

    // A body that is no JSON becomes an empty value and goes through the same check as an answer
    // without a retCode.
    const Json answer = Json::TryParse(response.Body).value_or(Json());
    const CommonResult outcome = CheckInquiryToken(answer);
    if (!outcome.IsSuccess())
        co_return outcome;
    // The key is the server's text and is escaped, so that it stays one query value of the form's address. A machine
    // without a browser shows the form in the platform's own page instead.
    const std::string form =
        _inquiryHost + "/qel/Inquiry/Write?key=" + Encoding::PercentEncode(answer["extraData"]["retKey"].ToString());
    if (Device::OpenUrl(form) == Device::UrlOpening::NoBrowser)
        co_return co_await ShowWebPage(form);
    co_return outcome;
}

// Sends the event without waiting for an answer; the amount goes out as the text the caller
// formatted.
void KalvorSdk::EventTrackingPurchase(const std::string& currency, const std::string& value, const std::string& itemId,
                                      const std::string& stampId) {
    Mox::Instance().TrackingEvent("PURCHASE",
                                  {{"currency", currency}, {"value", value}, {"itemid", itemId}, {"stampid", stampId}});
}

void KalvorSdk::EventTrackingCharacterCreate() {
    Mox::Instance().TrackingEvent("1stCharacterCreate");
}

// Await calls this before it completes the task, so these lines precede whatever the waiting code
// logs about the same answer.
void KalvorSdk::MoxResultLog(const char* tag, const KVPResult& result) const {
    Log(fmt::format("[{}] errorCode = {}", tag, result.errorCode));
    Log(fmt::format("[{}] errorText = {}", tag, result.errorText));
}

void KalvorSdk::LogProduct(const KVPMoxBillingProduct& product) const {
    Log("description = " + product.localizedDescription);
    Log("localizedPrice = " + product.localizedPrice);
    Log("title = " + product.localizedTitle);
    Log("priceMicro = " + std::to_string(product.priceAmountMicros));
    Log("priceCurrencyCode = " + product.priceCurrencyCode);
    Log("productId = " + product.productId);
    Log("type = " + product.type);
    Log(fmt::format("multiQuantityEnabled = {}", product.multiQuantityEnabled ? "True" : "False"));
}

} // namespace VEXO::Game
