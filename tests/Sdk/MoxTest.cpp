/*
 * Tests the layer between the game and its platform SDK: the exact text of requests, the country
 * codes, the reading of web pages, and the calls and callbacks of a session from sign-in to
 * payment. A scripted platform takes the place of a real one; tests set its answers, start an
 * operation on the shared instance or the game's adapter, and let a frame run. Its answers are
 * queued for the main thread and arrive with that frame, so a test has to step or await before it
 * checks them.
 */
#include "Sdk/Mox.h"

#include "Engine/Device/Device.h"
#include "Game/Sdk/KalvorSdk.h"
#include "Sdk/Local/PageText.h"
#include "tests/Support/EngineTest.h"
#include "tests/Support/TestSandbox.h"

#include <set>
#include <thread>

namespace VEXO::Sdk {
namespace {

using Game::CommonResult;
using KVPMoxMainThread::Execute;
using Texts = std::vector<std::string>;

TEST(PlatformRequests, TextFormsAreExact) {
    KVPPaymentInfo payment("p1");
    EXPECT_EQ(payment.ToString(), R"({"productId":"p1", "quantity":1, "quantityDialogFlag":true})");
    payment.SetQuantity(3);
    // A quote, a slash, a line break and a control character: each has its own escape in the text
    // below.
    payment.Meta = StringMap{{"nick", "a\"/\n\x01"}};
    EXPECT_EQ(payment.ToString(),
              R"({"productId":"p1", "meta":{"nick":"a\"\/\n\u0001"}, "quantity":3, "quantityDialogFlag":false})");

    KVPPushPolicies policies;
    // Setting the key again overwrites the first value: entry 0 of the list is expected to be
    // disabled.
    policies.SetGamePolicyEnable("7", true);
    policies.SetGamePolicyEnable("7", false);
    KVPRequestPermissionInfo permissions;
    permissions.AddPermission("CAMERA", 1, "d");
    // Adding a permission again replaces its details: option 1 and the text "d" are gone from the
    // expected form.
    permissions.AddPermission("CAMERA");
    const std::pair<std::string, const char*> forms[] = {
        {KVPRestoreInfo().ToString(), "{}"},
        {KVPWebInfo{"u"}.ToString(),
         R"({"url":"u", "titleBar":true, "fullScreen":false, "eventWeb":false, "memberSSO":false})"},
        {KVPInset{1, 2, 3, 4}.ToString(), R"({"left":1, "right":3, "top":2, "bottom":4})"},
        {KVPPaymentInfoV2({}).ToString(), R"({"products":[], "quantityDialogFlag":true})"},
        {KVPWebURLRequest{.WebLinkURLs = {"a", "b"}}.ToString(), R"({"webLinkURLs":["a","b"]})"},
        {policies.GetGamePolicyList().at(0).ToString(),
         R"({"key":"7", "enable":false, "name":"", "category":{"categoryId":"", "title":""}})"},
        {permissions.ToString(),
         R"({"visiblePrefix":true, "visibleImage":true, "requestPermissionsHashMap":{"CAMERA":{"name":"CAMERA", "option":0}}})"},
        {ZENotificationData{.message = "abc"}.message.Encoded(), "YWJj"},
    };
    for (const auto& [actual, expected] : forms)
        EXPECT_EQ(actual, expected);
    EXPECT_THROW(KVPJSONStringBuilder().Append("", 1), ArgumentError);
}

TEST(ZECountry, EveryCountryHasItsOwnTwoLetterCode) {
    const std::pair<ZECountry, std::string> cases[] = {
        {ZECountry::Afghanistan, "AF"},
        {ZECountry::CotedIvoire, "CI"},
        {ZECountry::Korea, "KR"},
        {ZECountry::KoreaDemocraticPeoplesRepublicof, "KP"},
        {ZECountry::UnitedKingdomofGreatBritainandNorthernIreland, "GB"},
        {ZECountry::Zambia, "ZM"},
        {ZECountry::ETC, ""},
        {static_cast<ZECountry>(999), ""},
    };
    for (const auto& [country, code] : cases)
        EXPECT_EQ(LetterCodeOf(country), code) << ZEEnum::AsInt(country);
    // Filled from the whole country table by the macro below: a code or number shared by two
    // countries would leave its set short of the table's size.
    std::set<std::string> codes;
    std::set<int> numbers;
#define VEXO_SDK_COUNTRY_SEEN(name, number, code)                                                                      \
    codes.insert(LetterCodeOf(ZECountry::name));                                                                       \
    numbers.insert(number);
    VEXO_SDK_COUNTRIES(VEXO_SDK_COUNTRY_SEEN)
#undef VEXO_SDK_COUNTRY_SEEN
    EXPECT_EQ(codes.size(), 249u);
    EXPECT_EQ(numbers.size(), 249u);
    EXPECT_FALSE(codes.contains(""));
}

TEST(PageText, KeepsTheTextAndNothingThatRuns) {
    const auto page =
        PageText::Read("<title>A &amp; B</title><script>x()</script><h2>One</h2><p class='x'>Two <b>bold</b></p><p");
    EXPECT_EQ(page.Title, "A & B");
    ASSERT_EQ(page.Blocks.size(), 2u);
    EXPECT_TRUE(page.Blocks[0].IsHeading);
    EXPECT_EQ(page.Blocks[1].Text, "Two bold");

    // An element's id names the block that follows it, or its own block.
    const auto anchored =
        PageText::Read(R"(<a id="x"></a><a id='y'></a><h2 id="z">One</h2><p>Two</p><p id="w">Three</p>)");
    // An empty anchor points forward to the heading after it, so y gives block 0; w stands on the
    // third block itself and gives 2.
    EXPECT_EQ(anchored.BlockAt("y"), 0u);
    EXPECT_EQ(anchored.BlockAt("z"), 0u);
    EXPECT_EQ(anchored.BlockAt("w"), 2u);
    EXPECT_FALSE(anchored.BlockAt("v"));
}

/// Answers as the test has arranged, and notes what it is asked.
struct ScriptedPlatform final : ZEAccountNative {
    KVPMoxInitialInfoResult Initialization;
    KVPMoxUserInfoResult User =
        UserInfoResultSet{{7, "secret-token"}, "7", "code", {1, "7", "Ada"}, KVPMoxKalvorUserInfo{"ada", 30, 123}};
    KVPMoxRequestProductsResult Products = ProductsResultSet{{{.localizedPrice = "$4.99",
                                                               .priceAmountMicros = 4'990'000,
                                                               .priceCurrencyCode = "USD",
                                                               .productId = "a",
                                                               .valid = 1},
                                                              {.productId = "b"}}};
    KVPMoxBillingResult Billing;
    Texts Calls;
    StringMap Payload;
    SchemeHandler OnScheme;

    void Initialize(Callback<KVPMoxInitialInfoResult> action) override { Execute(action, Initialization); }
    void AuthenticateOtp(Callback<KVPResult> action) override { Execute(action, {}); }
    void GetUserInfo(Callback<KVPMoxUserInfoResult> action) override { Execute(action, User); }
    // Notes the placement and leaves the callback uncalled, so no test may wait for the result of
    // a promotion.
    void GetPromotion(const std::string& placementId, bool, Callback<KVPResult>) override {
        Calls.push_back(placementId);
    }
    void ShowWeb(const KVPWebInfo&, SchemeHandler onScheme, Callback<KVPResult>) override { OnScheme = onScheme; }
    void BillingRequestProducts(const Texts&, Callback<KVPMoxRequestProductsResult> action) override {
        Execute(action, Products);
    }
    void BillingRestore(const KVPRestoreInfo&, bool, Callback<KVPMoxBillingResult> action) override {
        Execute(action, Billing);
    }
    void BillingPayment(const KVPPaymentInfo& payment, Callback<KVPMoxBillingResult> action) override {
        Payload = payment.ServicePayload.value();
        Execute(action, Billing);
    }
    void Request(std::string_view operation, const Json& arguments, Callback<KVPJsonResult> action) override {
        Calls.push_back(std::string(operation) + arguments.Dump());
        // After noting the call it hands over to the base class, whose answer is the failure that
        // the test of lacking operations expects.
        ZEAccountNative::Request(operation, arguments, action);
    }
};

class MoxTest : public Tests::EngineTest {
protected:
    Mox& mox = Mox::Instance();
    Ref<ScriptedPlatform> platform = MakeRef<ScriptedPlatform>();
    Subscription attachment = mox.Attach(platform);
    Ref<Game::KalvorSdk> sdk = MakeRef<Game::KalvorSdk>("");
};

TEST_F(MoxTest, AnswersFromAnyThreadRunInOrderWithinOneFrame) {
    std::string order;
    // join() ends the thread before the check, so the empty string shows that queued work waits
    // for a frame, and not merely that the thread was slow.
    std::thread([&] {
        Execute([&] {
            order += 'a';
            // Queued while the frame is already working off the queue: it goes behind b but still
            // runs within the same Step.
            Execute([&] { order += 'c'; });
        });
        Execute([&] { order += 'b'; });
    }).join();
    EXPECT_EQ(order, "");
    Step();
    EXPECT_EQ(order, "abc");
}

TEST_F(MoxTest, AnOperationThatThePlatformLacksIsNeverASuccess) {
    Texts failures;
    const auto note = [&](const KVPJsonResult& result) { failures.push_back(result.errorText); };
    mox.ShowDataBackup(note);
    mox.ShowBanner("top", {.Failed = note});
    // Is given no callback here, so three calls reach the platform but two failures are noted.
    mox.Share("t", "c", "u");
    Step();
    EXPECT_EQ(platform->Calls, (Texts{R"(ShowDataBackup[""])", R"(ShowBanner["top"])", R"(Share[0,"t","c","u"])"}));
    EXPECT_EQ(failures, Texts(2, "not supported"));
    EXPECT_TRUE(mox.GetStoreType().IsMissing());
}

TEST_F(MoxTest, PushesAndSchemesReachTheirReceivers) {
    Json push;
    mox.PushInit([&](const Json& payload) { push = payload; }, {});
    // The title within aps.alert wins over the one at the top level.
    mox.Host().OnReceiveNotification(R"({"title":"old","aps":{"alert":{"title":"T","body":"B"}}})");
    EXPECT_EQ(push["title"].ToString() + push["body"].ToString(), "TB");

    std::string calls;
    KVPWebInfo page;
    // The two actions for game add up, and Game is a scheme of its own: one event gives xx, not x
    // or xxx.
    for (const std::string scheme : {"game", "Game", "game"})
        page.AddSchemeAction(scheme, [&](const std::string&, const std::string& data) { calls += data; });
    mox.ShowWeb(page);
    platform->OnScheme("game", "x");
    EXPECT_EQ(calls, "xx");
}

TEST_F(MoxTest, InitFailsOnlyForACodeThatItDoesNotKnow) {
    // Platform code, the code that the adapter reports, and whether the user ends up signed in. -9
    // and 5001 leave him signed out with code 0, while the unknown 12345 is passed on.
    const std::tuple<int, int, bool> cases[] = {
        {0, 0, true}, {5101, 0, true}, {-9, 0, false}, {5001, 0, false}, {12345, 12345, false}};
    for (const auto& [platformCode, code, isSignedIn] : cases) {
        Game::KalvorSdk adapter("");
        platform->Initialization.errorCode = platformCode;
        const auto result = Await(adapter.Init());
        EXPECT_EQ(result.ErrorCode, code) << platformCode;
        EXPECT_EQ(result.AutoLoginSuccess, isSignedIn) << platformCode;
        EXPECT_EQ(adapter.IsLoggedIn(), isSignedIn) << platformCode;
    }
    // One promotion is asked for over all five cases, though two of them sign in, each with an
    // adapter of its own.
    EXPECT_EQ(platform->Calls, Texts{"placement1"});
}

TEST_F(MoxTest, AFailedSignOutStillForgetsTheUser) {
    Await(sdk->Init());
    EXPECT_FALSE(Await(sdk->Logout()).IsSuccess());
    EXPECT_FALSE(sdk->IsLoggedIn());
}

TEST_F(MoxTest, PaymentsArePricedFromTheLastListThatArrived) {
    using enum ZEBillingTransactionState;
    std::string log;
    const auto logging = sdk->LogCb.Subscribe([&](const std::string& line) { log += line; });
    Await(sdk->Init());
    // b is listed without a price or a valid mark, and is left out of the answer.
    EXPECT_EQ(Await(sdk->RequestProducts({"a", "b"})).PurchaseInfo, (StringMap{{"a", "$4.99"}}));
    platform->Products.errorCode = 3;
    EXPECT_TRUE(Await(sdk->RequestProducts({"a"})).PurchaseInfo.empty());

    // Billing still holds its default answer, which the test has given no transaction for a, so
    // the purchase comes to nothing.
    EXPECT_EQ(Await(sdk->PurchaseItem("", "A", "a")).ErrorCode, CommonResult::Unusable);
    // The purchase takes the first entry, in state Purchased. A restore takes the last one alone:
    // the others are not completed, name no product or carry no stamp token.
    platform->Billing.result = {{{.state = Purchased, .products = {{"a"}}, .stampToken = "secret-1"},
                                 {.state = PaymentCompleted},
                                 {.state = PaymentCompleted, .products = {{"b"}}},
                                 {.state = PaymentCompleted, .products = {{"a"}}, .stampToken = "secret-2"}}};
    const auto paid = Await(sdk->PurchaseItem("", "A", "a"));
    // The failed second list did not wipe the prices: 4'990'000 micros from the first give a whole
    // price of 4.
    EXPECT_EQ(std::tie(paid.StampToken, paid.LogPrice, paid.CurrencyCode), std::tuple("secret-1", 4, "USD"));
    EXPECT_EQ(platform->Payload,
              (StringMap{{"billingID", "123@kv"}, {"coinType", "10"}, {"billingCharacterID", "A@154"}}));

    const auto restored = Await(sdk->RestorePurchase("", "A")).RestoreItems;
    ASSERT_EQ(restored.size(), 1u);
    EXPECT_EQ(restored[0].StampToken, "secret-2");
    // The log has been collected since before the sign-in; the user's token and both stamp tokens
    // contain this word, so one search covers them.
    EXPECT_EQ(log.find("secret"), std::string::npos);
}

TEST_F(MoxTest, TheInquiryOpensOnlyWithAKey) {
    Device::Simulation device;
    Sandbox::TestSandbox server;
    Game::KalvorSdk adapter(server.Url());
    Await(adapter.Init());
    const std::pair<const char*, CommonResult> cases[] = {
        {"<html>", {-1, "retCode is not 1"}},
        {R"({"retCode":0})", {-1, "retCode is not 1"}},
        {R"({"retCode":7,"retMsg":"no"})", {7, "no"}},
        {R"({"retCode":1})", {-1, "retKey is empty"}},
        {R"({"retCode":1,"extraData":{"retKey":"a&b"}})", {}},
    };
    for (const auto& [answer, outcome] : cases) {
        // Checked at the start of each round, so it shows that the four failing answers before the
        // last opened nothing.
        EXPECT_EQ(device.LastOpenedUrl, "");
        server.Answer("POST /qel/Inquiry/GetToken", {.Body = answer}, 1);
        EXPECT_EQ(Await(adapter.ShowCustomerOneOne("Ada", 5)), outcome) << answer;
    }
    // The ampersand in the key is escaped, or b would be read as a parameter of its own.
    EXPECT_EQ(device.LastOpenedUrl, server.Url() + "/qel/Inquiry/Write?key=a%26b");
    EXPECT_EQ(
        server.Requests().back().Body,
        R"({"n8KalvorSn":"123","strCharacterName":"Ada","strKalvorID":"ada","n4Level":"5","qzToken":"secret-token","channelingCode":"kv"})");
}

} // namespace
} // namespace VEXO::Sdk
