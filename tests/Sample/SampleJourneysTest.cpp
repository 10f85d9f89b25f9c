#include "Engine/Base/DateTime.h"
#include "Sample/AlertDialog.h"
#include "Sample/Billing.h"
#include "Sample/HttpHelpers.h"
#include "Sample/Menus/SectionMenus.h"
#include "Sample/SampleConfig.h"
#include "Sample/SampleDemo.h"
#include "Sample/SampleMainThread.h"
#include "Sample/SampleServer.h"
#include "Sample/WebTestDialog.h"
#include "Sdk/Local/LocalWeb.h"
#include "Sdk/Local/ScriptedAnswers.h"
#include "Sdk/Mox.h"
#include "tests/Sample/SampleJourney.h"
#include "tests/Sample/SampleReset.h"
#include "tests/Support/EngineTest.h"

#include <gmock/gmock.h>

namespace VEXO::Sample {
namespace {

using testing::HasSubstr;
using testing::Not;
using Texts = std::vector<std::string>;

TEST_F(SampleJourneyTest, AGuestLoginEndsWithTheValidatedTokenAndShowsNoSecret) {
    demo->OpenSection(KVPMoxDemo::Section::Auth);
    Choose("Login");
    Choose("Login by Type");
    Choose("Guest");
    ASSERT_TRUE(WaitFor("validateZeToken result : "));
    const Texts log = Log();
    EXPECT_EQ(Texts(log.begin() + 1, log.begin() + 3), (Texts{"# Auth", "Guest"}));
    EXPECT_LT(LineStarting("LoginByType result : "), LineStarting("Get User Info result : "));
    EXPECT_LT(LineStarting("Get User Info result : "), LineStarting("validateZeToken result : "));
    EXPECT_THAT(log[LineStarting("validateZeToken result : ")], HasSubstr(R"("valid": true)"));
    ExpectNoSecretAnywhere();
}

TEST_F(SampleJourneyTest, ATokenThatTheServerRefusesPrintsTheErrorObject) {
    auto user = platform->Answers().For("GetUserInfo");
    user.result["qzToken"] = "";
    platform->Answers().Set("GetUserInfo", user);
    demo->OpenSection(KVPMoxDemo::Section::Auth);
    Choose("Get User Info");
    Choose("Get User Info");
    ASSERT_TRUE(WaitFor("validateZeToken result : "));
    const std::string line = Log()[LineStarting("validateZeToken result : ")];
    EXPECT_THAT(line, HasSubstr(R"("error_code": -1)"));
    EXPECT_THAT(line, HasSubstr("responseBody is empty. httpstatus:401"));
}

TEST_F(SampleJourneyTest, APaymentOfThreeIsVerifiedWithTheSampleServer) {
    demo->OpenSection(KVPMoxDemo::Section::Etc);
    Choose("Billing");
    Choose("Payment");
    Choose("Payment With Payload");
    Choose("com.kalvor.platform.sdk.item002");
    const auto dialog = KVPAlertController::Instance().Top();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->Params.Message, "Billing Payment Multi Quantity");
    dialog->Params.InputItems->at(0)->Text = "3";
    dialog->PressPositive();
    ASSERT_TRUE(WaitFor("succeed to verify"));
    const std::string start = Log()[LineStarting("Billing Payment: ")];
    EXPECT_THAT(start, HasSubstr(R"("quantity": 3)"));
    EXPECT_THAT(start, HasSubstr(R"("test_meta": "payment")"));
    EXPECT_LT(LineStarting("Billing Payment: "), LineStarting("BillingPayment result : "));
    EXPECT_LT(LineStarting("BillingPayment result : "), LineStarting("Attempt to verify"));
    EXPECT_LT(LineStarting("Attempt to verify"), LineStarting("verify result: "));
    EXPECT_LT(LineStarting("verify result: "), LineStarting("succeed to verify"));
    ExpectNoSecretAnywhere();
}

TEST_F(SampleJourneyTest, AQuantityThatIsNoNumberBuysNothing) {
    demo->OpenSection(KVPMoxDemo::Section::Etc);
    Choose("Billing");
    Choose("Payment");
    Choose("Payment With None");
    for (const char* typed : {"3x", "", "abc"}) {
        KVPMenuController::Instance().ShowMenu(KVPMenuController::Instance().CurrentMenu());
        Choose("com.kalvor.platform.sdk.item002");
        const auto dialog = KVPAlertController::Instance().Top();
        ASSERT_TRUE(dialog);
        dialog->Params.InputItems->at(0)->Text = typed;
        dialog->PressPositive();
        Step(3);
        if (std::string_view(typed).empty())
            ASSERT_TRUE(WaitFor("BillingPayment result : ")) << "an empty answer is one";
        else
            EXPECT_EQ(Log().back(), "failed input.");
    }
    EXPECT_EQ(std::count(platform->Calls().begin(), platform->Calls().end(), "BillingPayment"), 1);
}

TEST_F(SampleJourneyTest, EachVerifierHearsOnlyItsOwnAnswer) {
    Sdk::KVPMoxBillingTransaction refused;
    refused.state = Sdk::ZEBillingTransactionState::PaymentCompleted;
    Sdk::KVPMoxBillingTransaction accepted = refused;
    accepted.stampToken = "local-receipt-77";
    accepted.products = {{"sample.gem.100", 1}};
    EXPECT_EQ(VerificationBody(accepted), R"({"stamp_token":"local-receipt-77","product_ids":["sample.gem.100"]})");
    EXPECT_EQ(VerificationBody(refused), R"({"stamp_token":"","product_ids":[]})");

    BillingV1::Create()->Verify(refused);
    BillingV1::Create()->Verify(accepted);
    ASSERT_TRUE(RunUntil([&] {
        const Texts log = Log();
        return std::count_if(log.begin(), log.end(), [](const std::string& line) {
                   return line.starts_with("succeed to verify") || line.starts_with("failed to verify");
               }) == 2;
    }));
    const Texts log = Log();
    EXPECT_EQ(std::count(log.begin(), log.end(), "succeed to verify"), 1);
    EXPECT_EQ(
        std::count_if(log.begin(), log.end(),
                      [](const std::string& line) { return line.starts_with("failed to verify: , httpStatus: "); }),
        1);
}

TEST_F(SampleJourneyTest, OnlyAnAnswerThatConfirmsThePurchaseVerifiesIt) {
    Sdk::KVPMoxBillingTransaction paid;
    paid.state = Sdk::ZEBillingTransactionState::PaymentCompleted;
    paid.stampToken = "local-receipt-78";
    paid.products = {{"sample.gem.100", 1}};
    struct Case {
        std::optional<std::pair<int, std::string>> answer; // none: the server judges the receipt itself
        std::string outcome;                               // the last line, or its start
        bool bodyPrinted;
    };
    const std::vector<Case> cases{
        {std::nullopt, "succeed to verify", true},
        {{{200, R"({"error_code":0,"error_text":"","result":{"verified":true}})"}}, "succeed to verify", true},
        {{{200, R"({"error_code":0,"error_text":"","result":{"verified":false}})"}},
         "failed to verify: the purchase was not confirmed",
         true},
        {{{200, R"({"error_code":3002,"error_text":"the receipt was used"})"}},
         "failed to verify: the receipt was used",
         true},
        {{{200, R"({"result":{"verified":true}})"}}, "failed to verify: the server refused it", true},
        {{{200, "<html>Sign in to the network</html>"}}, "failed to verify: ", false},
        {{{500, R"({"error_code":500,"error_text":"down"})"}}, "failed to verify: , httpStatus: ", true},
    };
    for (const Case& testCase : cases) {
        if (testCase.answer)
            server.AnswerNextVerification(testCase.answer->first, testCase.answer->second);
        demo->Log().ClearLog();
        BillingV1::Create()->Verify(paid);
        ASSERT_TRUE(RunUntil([&] {
            return std::ranges::any_of(Log(), [](const std::string& line) {
                return line == "succeed to verify" || line.starts_with("failed to verify");
            });
        }));
        Step(3);
        const Texts lines = Log();
        const std::string label = testCase.answer ? testCase.answer->second : "the sample server";
        EXPECT_TRUE(lines.back().starts_with(testCase.outcome)) << label << ": " << lines.back();
        EXPECT_EQ(lines.back() == "succeed to verify", testCase.outcome == "succeed to verify") << label;
        EXPECT_EQ(
            std::ranges::any_of(lines, [](const std::string& line) { return line.starts_with("verify result: "); }),
            testCase.bodyPrinted)
            << label;
    }

    // A receipt that names no product proves no purchase.
    Sdk::KVPMoxBillingTransaction empty = paid;
    empty.products.clear();
    demo->Log().ClearLog();
    BillingV1::Create()->Verify(empty);
    ASSERT_TRUE(WaitFor("failed to verify: , httpStatus: "));
    EXPECT_FALSE(Printed("succeed to verify"));
}

TEST_F(SampleJourneyTest, EachBillingResultLeadsToItsOwnFollowUp) {
    const auto transaction = [](int state, int type, const std::string& productId) {
        return Json{{"state", state},
                    {"productId", productId},
                    {"products", Json::Array{{{"productId", productId}, {"quantity", 1}}}},
                    {"stampToken", "local-receipt-" + productId},
                    {"type", type}};
    };
    const auto count = [&](std::string_view prefix) {
        return std::ranges::count_if(Log(), [&](const std::string& line) { return line.starts_with(prefix); });
    };
    const auto settle = [&](std::string_view last) {
        EXPECT_TRUE(WaitFor(last)) << last;
        Step(30);
    };

    // A restore verifies its completed in-app purchases only, and says which it had to leave.
    platform->Answers().Set("BillingRestore",
                            {.result = {{"billingTransactions", Json::Array{transaction(35, 1, "sample.pass"),
                                                                            transaction(20, 0, "sample.gem.pending"),
                                                                            transaction(35, 0, "sample.gem.paid")}}}});
    BillingV1::Create()->Restore(std::nullopt, false);
    settle("succeed to verify");
    EXPECT_EQ(count("Failed to restore. Not valid transaction state."), 1);
    EXPECT_EQ(count("Attempt to verify"), 1);
    EXPECT_THAT(Log()[LineStarting("Verify Billing Transaction: ")], HasSubstr("sample.gem.paid"));

    // An unconsumed purchase is restored at once, with the progress shown, in either generation.
    platform->Answers().SetCode("BillingPayment", 100201);
    demo->Log().ClearLog();
    BillingV2::Create()->Payment(Sdk::KVPPaymentInfo("sample.gem.100"));
    settle("BillingRestore result : ");
    EXPECT_LT(LineStarting("BillingPayment result : "), LineStarting("Billing Restore. "));
    EXPECT_TRUE(Log()[LineStarting("Billing Restore. ")].ends_with("\nshowProgressIndicator: True"));
    EXPECT_EQ(count("Attempt to verify"), 0) << "the second generation only prints";

    // Serverless: a subscription is left alone, an in-app purchase is finished toward the store.
    for (const auto& [type, finished] : {std::pair{1, 0}, std::pair{0, 1}}) {
        platform->Answers().Set("BillingPayment",
                                {.result = {{"billingTransactions", Json::Array{transaction(35, type, "sample.x")}}}});
        demo->Log().ClearLog();
        BillingV1::Create()->PaymentForServerless(Sdk::KVPPaymentInfo("sample.x"));
        settle("Billing Payment For Serverless result: ");
        EXPECT_EQ(count("billingFinish succeeded"), finished) << "type " << type;
    }

    // With verification off a restore verifies nothing, and a pre-order reward still does.
    BillingV1::isRunVerify = false;
    demo->Log().ClearLog();
    BillingV1::Create()->Restore(std::nullopt, false);
    settle("BillingRestore result : ");
    EXPECT_EQ(count("Attempt to verify"), 0);
    platform->Answers().Set("QueryPreOrderReward",
                            {.result = {{"billingTransactions", Json::Array{transaction(20, 1, "sample.pre")}}}});
    BillingV1::Create()->QueryPreOrderReward();
    settle("succeed to verify");
    EXPECT_EQ(count("Attempt to verify"), 1);
}

TEST_F(SampleJourneyTest, OnlyAnAnswerThatWasReadIsKeptAsTheBillingVersion) {
    const auto versionRequests = [&] {
        return std::count_if(Logs().begin(), Logs().end(), [](const LogEntry& entry) {
            return entry.Message.find("get : requestId : 200") != std::string::npos;
        });
    };
    std::vector<int> versions;
    const auto fetch = [&] {
        SampleGameServer::FetchBillingVersion([&](int version) { versions.push_back(version); });
        return RunUntil([&] { return versions.size() == 1; });
    };
    ASSERT_TRUE(fetch());
    EXPECT_EQ(versionRequests(), 1);
    versions.clear();
    ASSERT_TRUE(fetch());
    EXPECT_EQ(versionRequests(), 1) << "the same service, store and server answer from the cache";

    // Nobody listens there: the answer is 1, and it is asked for again.
    platform->Answers().Set("GetMoxSampleServerUrl", {.result = "http://127.0.0.1:1"});
    for (int attempt = 0; attempt < 2; ++attempt) {
        versions.clear();
        ASSERT_TRUE(fetch());
        EXPECT_EQ(versions, std::vector<int>{1});
    }
    EXPECT_EQ(versionRequests(), 3);

    // Another store is another question.
    server.SetDeliveryV2(true);
    platform->Answers().Set("GetMoxSampleServerUrl", {.result = server.Url()});
    platform->Answers().Set("GetStoreType", {.result = "one"});
    versions.clear();
    ASSERT_TRUE(fetch());
    EXPECT_EQ(versions, std::vector<int>{2});
}

TEST_F(SampleJourneyTest, AMaintenanceAtStartPrintsItsPeriodAndWhatRemains) {
    const std::int64_t now = DateTime::UtcNow().ToUnixMilliseconds();
    platform->Answers().Set("Initialize", {.errorCode = -9,
                                           .result = {{"maintenanceData",
                                                       {{"category", 1},
                                                        {"detailType", 11},
                                                        {"startTime", now - 3'600'000},
                                                        {"finishTime", now + 7'200'000}}}}});
    demo->OpenSection(KVPMoxDemo::Section::Service);
    Choose("Initialize (Old EnterMox)");
    Step(4);
    ASSERT_TRUE(Printed("Initialize result : "));
    const std::string message = Log().back();
    EXPECT_THAT(message, HasSubstr("\nMaintenance\n\nUnder server maintenance. Please try again later.\nTime : "));
    const DateTime start = DateTime::FromUnixMilliseconds(now - 3'600'000).ToLocalTime();
    const DateTime finish = DateTime::FromUnixMilliseconds(now + 7'200'000).ToLocalTime();
    EXPECT_THAT(message, HasSubstr("Time : " + start.ToCultureString(CultureForm::LongDate) + " at " +
                                   start.ToCultureString(CultureForm::LongTime) + " GMT"));
    EXPECT_THAT(message, HasSubstr(" ~ " + finish.ToCultureString(CultureForm::LongDate) + " at " +
                                   finish.ToCultureString(CultureForm::ShortTime) + " GMT"));
    EXPECT_THAT(message, testing::ContainsRegex("\nRemaining \\+1h 59m [0-9]+s\\.$"));
}

TEST(SampleMaintenance, TheRemainingTimeShowsTheSpansParts) {
    constexpr std::int64_t second = 1000;
    const std::pair<std::int64_t, const char*> cases[] = {
        {90 * second, "Remaining +1m 30s."},
        {(86400 + 7200 + 5) * second, "Remaining +1d 2h 5s."},
        {-(3 * 3600 + 10) * second, "Remaining -3h 10s."},
        {0, "Remaining +0s."},
    };
    for (const auto& [span, text] : cases)
        EXPECT_EQ(GetRemainingTimeMessage(1'000'000'000 + span, 1'000'000'000), text) << span;
}

TEST_F(SampleJourneyTest, AnInAppPageClosesWithTheBackKeyAndNoBanner) {
    demo->OpenSection(KVPMoxDemo::Section::Service);
    Choose("Board");
    Choose("Show Web");
    Choose("Show In App WebView");
    Choose("In App WebView With URL");
    const auto dialog = KVPWebTestDialog::Instance();
    ASSERT_TRUE(dialog);
    const auto web = std::dynamic_pointer_cast<Sdk::LocalWeb>(dialog->WebView().Shared());
    ASSERT_TRUE(web && web->IsShowing());
    EXPECT_EQ(web->Address(), "https://pages.sample.invalid/");
    EXPECT_EQ(web->Page().Title, "Sample portal") << "the portal's home is its host's root";

    demo->OnBackPressed();
    Step(3);
    EXPECT_THAT(Log().back(), HasSubstr("Closed WebView : "));
    EXPECT_FALSE(KVPWebTestDialog::Instance());
    EXPECT_FALSE(Printed("EndingBannerClosed"));
}

TEST_F(SampleJourneyTest, EachWebItemOpensItsOwnTestPage) {
    demo->OpenSection(KVPMoxDemo::Section::Service);
    Choose("Board");
    Choose("Show Web");
    const auto web = KVPMenuController::Instance().CurrentMenu();

    // The platform's web screen: the page is named in the printed web info.
    Choose("Show Web");
    const auto pages = KVPMenuController::Instance().CurrentMenu();
    for (const auto& [item, path] : {std::pair{"Show Web With Scheme Action", "/web/test/test.html"},
                                     std::pair{"Show Web (Deep Link)", "/web/test/deep_link_test_for_pc.html"}}) {
        KVPMenuController::Instance().ShowMenu(pages);
        demo->Log().ClearLog();
        Choose(item);
        ASSERT_TRUE(WaitFor("WebInfo : ")) << item;
        EXPECT_THAT(Log()[LineStarting("WebInfo : ")], HasSubstr(path)) << item;
    }

    // The in-app web view shows the page itself.
    for (const auto& [menu, item, title] :
         {std::tuple{"Show In App WebView", "In App WebView With Scheme Action", "Scheme action test"},
          std::tuple{"Show In App WebView", "In App WebView With Deep Link", "Deep link test"},
          std::tuple{"In App WebView With Web Link", "Both Web Link URL", "In-app web link test"}}) {
        KVPMenuController::Instance().ShowMenu(web);
        if (std::string_view(menu) == "In App WebView With Web Link")
            Choose("Show In App WebView");
        Choose(menu);
        Choose(item);
        const auto dialog = KVPWebTestDialog::Instance();
        ASSERT_TRUE(dialog) << item;
        const auto view = std::dynamic_pointer_cast<Sdk::LocalWeb>(dialog->WebView().Shared());
        ASSERT_TRUE(view && view->IsShowing()) << item;
        EXPECT_EQ(view->Page().Title, title) << item;
        dialog->ProcessBackKey();
        Step(3);
    }
}

TEST_F(SampleJourneyTest, ServiceKeysComeFromConfigurationAndShowMasked) {
    const auto menu = std::make_shared<KVPServiceKeyMenu>();
    menu->PrintLogHandler = demo->PrintLog();
    menu->Show();
    // The platform's test keys of its three environments, kept as settings.
    for (const auto& [environment, key] :
         {std::pair{"Live", "5203.QkRuYWxwZXNz.kqe401"}, std::pair{"Stage", "5204.QnVzY2VwdGFu.kqe402"},
          std::pair{"Dev", "5205.QWxsZmVhdHVyZQ.kqe403"}})
        EXPECT_EQ(SampleConfig::ServiceKey(environment), key) << environment;
    const std::string live = SampleConfig::ServiceKey("Live");
    ASSERT_FALSE(live.empty());
    Choose("Set Service Key Live");
    const Texts log = Log();
    EXPECT_EQ(Texts(log.end() - 3, log.end()),
              (Texts{"Set Service Key Live", "Set Service Key : " + live.substr(0, 2) + "****", "Success."}));
    EXPECT_EQ(Sdk::Mox::Instance().GetServiceKey(), Json(live));
    menu->Show();
    Choose("Set Service Key Default");
    EXPECT_EQ(Log()[Log().size() - 2], "Set Service Key : Default");
    EXPECT_TRUE(Sdk::Mox::Instance().GetServiceKey().IsMissing()) << "no key, not an empty one";
    for (const LogEntry& entry : Logs())
        EXPECT_THAT(entry.Message, Not(HasSubstr(live)));
}

} // namespace
} // namespace VEXO::Sample
