/*
 * Checks the billing menus from the choice of a product to the printed outcome. The first test
 * builds payment info straight from dialog rows; the others go through the menus, answer the
 * dialogs and read the log while purchases run. Because much of the proof is that a line is
 * missing, those tests clear the log or count beforehand, and step on for a while before they
 * look. Verification depends on a static switch, on the server's delivery generation and on the
 * flow chosen, so the order of the settings matters.
 */
#include "Sample/AlertDialog.h"
#include "Sample/Billing.h"
#include "Sample/Menus/SectionMenus.h"
#include "tests/Sample/SampleJourney.h"

#include <gmock/gmock.h>

namespace VEXO::Sample {
namespace {

using testing::HasSubstr;

TEST(SampleStoreMenus, AVersionTwoDialogSendsTheCheckedProductsAndDecidesTheQuantityDialog) {
    // True for ids that end in sdk.item002 or contain sdk.mp anywhere, so sdk.mp.item001 passes
    // and sdk.item003 does not.
    const auto multiQuantity = [](const std::string& id) {
        return id.ends_with("sdk.item002") || id.find("sdk.mp") != std::string::npos;
    };
    // Matches by ending, so single.restrict.item001 passes too.
    const auto restricted = [](const std::string& id) { return id.ends_with("restrict.item001"); };
    struct Case {
        std::vector<std::pair<std::string, std::string>> checked; // product and typed quantity, "" untouched
        std::function<bool(const std::string&)> rule;
        std::string products;
        bool dialogOn;
    };
    // The quantity dialog is on only while no checked product meets the rule. Thus mp.item003
    // together with item001 turns it off, item003 alone leaves it on, and so does an empty
    // selection. An untouched field counts as 1, while the word "ten" is no number and is sent as
    // 0.
    const std::vector<Case> cases{
        {{{"com.kalvor.platform.sdk.mp.item003", "2"}, {"com.kalvor.platform.sdk.item001", ""}},
         multiQuantity,
         R"("products":[{"productId":"com.kalvor.platform.sdk.mp.item003", "quantity":2},)"
         R"({"productId":"com.kalvor.platform.sdk.item001", "quantity":1}])",
         false},
        {{{"com.kalvor.platform.sdk.item003", ""}},
         multiQuantity,
         R"("products":[{"productId":"com.kalvor.platform.sdk.item003", "quantity":1}])",
         true},
        {{}, multiQuantity, R"("products":[])", true},
        {{{"com.kalvor.platform.sdk.mp.item001", "ten"}},
         multiQuantity,
         R"("products":[{"productId":"com.kalvor.platform.sdk.mp.item001", "quantity":0}])",
         false},
        {{{"single.restrict.item002", ""}},
         restricted,
         R"("products":[{"productId":"single.restrict.item002", "quantity":1}])",
         true},
        {{{"single.restrict.item001", ""}},
         restricted,
         R"("products":[{"productId":"single.restrict.item001", "quantity":1}])",
         false},
    };
    for (const Case& testCase : cases) {
        // Built anew for each case, because checking a row and typing into it change the items it
        // points to. The flag beside each id says whether the product takes a quantity.
        auto rows = GetSelectInputFieldItems({{"com.kalvor.platform.sdk.mp.item001", true},
                                              {"com.kalvor.platform.sdk.mp.item003", true},
                                              {"com.kalvor.platform.sdk.item001", false},
                                              {"com.kalvor.platform.sdk.item003", false},
                                              {"single.restrict.item001", false},
                                              {"single.restrict.item002", false}});
        // Only the rows are passed on, so the products are listed in row order, whatever order
        // they were checked in.
        for (const auto& [id, typed] : testCase.checked)
            for (auto& row : rows)
                if (row.SelectItem->Title == id) {
                    row.SelectItem->IsOn = true;
                    // An untouched field keeps the text it was created with, which is how the
                    // default quantity of 1 gets tested.
                    if (!typed.empty())
                        row.InputFieldItem->Text = typed;
                }
        const std::string info = PaymentInfoOfRows(rows, testCase.rule).ToString();
        EXPECT_THAT(info, HasSubstr(testCase.products)) << info;
        EXPECT_THAT(info,
                    HasSubstr(testCase.dialogOn ? R"("quantityDialogFlag":true)" : R"("quantityDialogFlag":false)"))
            << info;
    }
    const auto rows = GetSelectInputFieldItems({{"restrict.item002", false}});
    EXPECT_EQ(rows.at(0).Title, "restrict.item002_item");
    EXPECT_EQ(rows.at(0).InputFieldItem->Title, "restrict.item002_quantity");
    EXPECT_FALSE(rows.at(0).InputFieldItem->Enabled) << "a product without quantity keeps its field disabled";
}

TEST_F(SampleJourneyTest, EveryBillingSubMenuDoesWhatItSaysAndNoneIsMissing) {
    demo->OpenSection(KVPMoxDemo::Section::Etc);
    Choose("Billing");
    // Kept so that each part below can return to the top of the billing menus from wherever it
    // ended.
    const auto billing = KVPMenuController::Instance().CurrentMenu();

    Choose("Restore");
    Choose("Restore None");
    ASSERT_TRUE(WaitFor("Billing Restore. "));
    // The wait above has made sure that the line exists, so its index can be used here.
    const std::string start = Log()[LineStarting("Billing Restore. ")];
    EXPECT_THAT(start, HasSubstr("restoreInfo: null"));
    EXPECT_THAT(start, HasSubstr("showProgressIndicator: False"));

    KVPMenuController::Instance().ShowMenu(billing);
    Choose("Products");
    Choose("Check Purchasable Item");
    auto dialog = KVPAlertController::Instance().Top();
    ASSERT_TRUE(dialog);
    dialog->Params.InputItems->at(0)->Text = "sample.gem.100";
    dialog->PressPositive();
    ASSERT_TRUE(WaitFor("isPurchasable: "));
    // The entered code has to be printed before the answer that belongs to it.
    EXPECT_LT(LineStarting("itemCode: sample.gem.100"), LineStarting("Check Purchasable Item result: "));
    EXPECT_EQ(Log().back(), "isPurchasable: True");

    KVPMenuController::Instance().ShowMenu(billing);
    Choose("Payment");
    Choose("Simulate Promo Payment");
    Choose("[A] com.kalvor.platform.sdk.point.test.item001");
    ASSERT_TRUE(WaitFor("Billing Simulate Google Play Point Payment result : True"));
    // The "[A] " in front of the label is for display only; the printed product id does not carry
    // it.
    EXPECT_TRUE(Printed("Billing Simulate Promo Payment productId: com.kalvor.platform.sdk.point.test.item001"));
    platform->Answers().SetCode("simulatePromoPayment", 4001);
    KVPMenuController::Instance().ShowMenu(KVPMenuController::Instance().CurrentMenu());
    Choose("com.kalvor.platform.sdk.item001");
    ASSERT_TRUE(WaitFor("Unhandled simulatePromoPayment. exception:"));
    // The whole log is searched. That works because the earlier success was printed as a Google
    // Play Point result, which does not begin with this text.
    EXPECT_FALSE(Printed("Billing Simulate Promo Payment result : "));

    // With verification off a paid purchase is printed and not verified.
    KVPMenuController::Instance().ShowMenu(billing);
    Choose("Rezov Set Debug Stage Mode");
    Choose("결재 성공 후 Verify를 하지 않음.");
    // A static switch, so the choice made in this menu governs the payment below.
    EXPECT_FALSE(BillingV1::isRunVerify);
    KVPMenuController::Instance().ShowMenu(billing);
    Choose("Payment");
    Choose("Payment With None");
    // Counted before the purchase, so that only verifications it causes itself can change the
    // number.
    const auto verifiedBefore = std::ranges::count(Log(), std::string("Attempt to verify"));
    Choose("com.kalvor.platform.sdk.item001");
    ASSERT_TRUE(WaitFor("BillingPayment result : "));
    // The result line can come before a verification starts. These steps give one the time to show
    // up in the log.
    Step(30);
    EXPECT_EQ(std::ranges::count(Log(), std::string("Attempt to verify")), verifiedBefore);

    // An entry without an action behind it would have printed this text when it was chosen above.
    for (const std::string& line : Log())
        EXPECT_NE(line, "not supported") << "every item of these menus is built";
    ExpectNoSecretAnywhere();
}

TEST_F(SampleJourneyTest, EachPaymentListPrintsItsOwnLineAndAsksTheQuantityOnlyWhereItSays) {
    demo->OpenSection(KVPMoxDemo::Section::Etc);
    Choose("Billing");
    Choose("Payment");
    const auto payment = KVPMenuController::Instance().CurrentMenu();
    struct Case {
        const char* item;
        const char* printed;
        const char* product;
        bool asksQuantity;
        const char* started; // the verifier's start line
    };
    // The menu label and the printed line can differ, as "Payment Restriction" shows. A quantity
    // is asked for sdk.item002 and restrict.item001, but not for single.restrict.item001, although
    // it has the same ending.
    const std::vector<Case> cases{
        {"Payment With None", "Payment With None", "com.kalvor.platform.sdk.item003", false, "Billing Payment: "},
        {"Payment With None", "Payment With None", "com.kalvor.platform.sdk.item002", true, "Billing Payment: "},
        {"Payment Restriction", "Payment With Restriction", "single.restrict.item001", false, "Billing Payment: "},
        {"Payment Restriction", "Payment With Restriction", "restrict.item001", true, "Billing Payment: "},
        {"Payment For Serverless", "Payment For Serverless", "com.kalvor.platform.sdk.item001", false,
         "Billing Payment For Serverless: "},
    };
    for (const Case& testCase : cases) {
        KVPMenuController::Instance().ShowMenu(payment);
        // The checks below read the last line or search the whole log, so lines of the case before
        // must be gone.
        demo->Log().ClearLog();
        Choose(testCase.item);
        EXPECT_EQ(Log().back(), testCase.printed);
        Choose(testCase.product);
        const auto dialog = KVPAlertController::Instance().Top();
        EXPECT_EQ(dialog != nullptr, testCase.asksQuantity) << testCase.product;
        if (dialog) {
            // An empty answer is accepted as a quantity of 1 and must not end in "failed input."
            dialog->Params.InputItems->at(0)->Text = "";
            dialog->PressPositive();
        }
        ASSERT_TRUE(WaitFor(testCase.started)) << testCase.product;
        const std::string start = Log()[LineStarting(testCase.started)];
        EXPECT_THAT(start, HasSubstr(testCase.product));
        EXPECT_THAT(start, HasSubstr(R"("quantity": 1)")) << "an empty answer is one";
        EXPECT_FALSE(Printed("failed input."));
        // Lets the purchase run on before the next case clears the log and starts another.
        Step(30);
    }
    // The serverless flow gives its meta and payload one map, without a test entry.
    const Json serverless = Json::Parse(Log()[LineStarting("Billing Payment For Serverless: ")].substr(
        std::string_view("Billing Payment For Serverless: ").size()));
    EXPECT_EQ(serverless["meta"].Dump(), serverless["servicePayload"].Dump());
    EXPECT_TRUE(serverless["meta"]["test_meta"].IsMissing());

    // The specific payment prints nothing before its dialog.
    KVPMenuController::Instance().ShowMenu(payment);
    demo->Log().ClearLog();
    Choose("Specific Payment With Payload");
    EXPECT_TRUE(Log().empty());
    ASSERT_TRUE(KVPAlertController::Instance().Top());
    // Closes the dialog without paying, so it is not in the way of the menus that follow.
    KVPAlertController::Instance().Top()->PressNegative();

    // With the second generation a purchase is printed and nothing is verified; serverless stays on the first.
    server.SetDeliveryV2(true);
    // Done after the server is switched, so that nothing cached under the first generation is used
    // for the payments below.
    SampleGameServer::ResetCache();
    for (const auto& [item, product, verified] :
         {std::tuple{"Payment With Payload", "com.kalvor.platform.sdk.item001", false},
          std::tuple{"Payment For Serverless", "com.kalvor.platform.sdk.item003", false}}) {
        KVPMenuController::Instance().ShowMenu(payment);
        demo->Log().ClearLog();
        Choose(item);
        Choose(product);
        // The two flows finish with different lines, so each is awaited by its own before the log
        // is searched for a verification.
        ASSERT_TRUE(
            WaitFor(std::string(item) == "Payment For Serverless" ? "billingFinish " : "BillingPayment result : "));
        Step(30);
        EXPECT_EQ(Printed("Attempt to verify"), verified) << item;
    }
}

} // namespace
} // namespace VEXO::Sample
