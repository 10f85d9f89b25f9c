/*
 * Builds the billing tool menus: product queries, restores, store management pages, version-2
 * purchases and simulated store payments. Version-2 purchases and the restores, apart from the
 * serverless one, first ask the sample server for its billing version and then run through
 * BillingV2 or BillingV1. Product queries, management pages and simulations go to the SDK object
 * instead. A version-2 purchase turns a product table into dialog rows and, on Confirm, reads the
 * same rows back into one KVPPaymentInfoV2. The ticks and quantities travel through shared
 * pointers held by both the dialog's rows and the confirm handler.
 */
#include "Sample/AlertDialog.h"
#include "Sample/Billing.h"
#include "Sample/GameInfo.h"
#include "Sample/HttpHelpers.h"
#include "Sample/InputDialogs.h"
#include "Sample/Menus/MenuHelpers.h"
#include "Sample/Menus/SectionMenus.h"

#include <charconv>
#include <fmt/format.h>

namespace VEXO::Sample {
namespace {

using Menu = std::shared_ptr<KVPMenu>;
using Texts = std::vector<std::string>;

/// Numbered product ids from `first` to `last`, with three digits.
void AppendNumbered(Texts& ids, const std::string& stem, int first, int last) {
    // Both ends are included, and `first` above `last` adds nothing. The width of three is a
    // minimum: 1 becomes "001", 11 becomes "011", and 1000 would keep its four digits.
    for (int number = first; number <= last; ++number)
        ids.push_back(fmt::format("{}{:03}", stem, number));
}

// Returns 24 entries in a fixed order: five subscriptions, eight ids written out and eleven mp
// items. sdk.item001 occurs twice and is passed on twice, since nothing here removes duplicates.
Texts RequestedProducts() {
    Texts ids;
    AppendNumbered(ids, "com.kalvor.platform.sdk.subs.item", 1, 5);
    for (const char* id :
         {"com.kalvor.platform.sdk.item001", "com.kalvor.platform.sdk.item003", "com.kalvor.platform.sdk.item002",
          "com.kalvor.platform.sdk.item001", "com.kalvor.platform.sdk.item999", "restrict.item001", "restrict.item002",
          "restrict.item003"})
        ids.emplace_back(id);
    AppendNumbered(ids, "com.kalvor.platform.sdk.mp.item", 1, 11);
    return ids;
}

/// The products of a version-2 dialog, each with whether its quantity field takes typing.
using ProductTable = std::vector<std::pair<std::string, bool>>;

// Returns 20 rows: eleven mp items, five plain items and four subscriptions. Typing is on for the
// mp items and for sdk.item002. The rows marked true match the ids that the multiQuantity rule of
// the version-2 menu accepts, so a change to one needs the same change in the other.
ProductTable MultiProductTable() {
    ProductTable table;
    Texts ids;
    AppendNumbered(ids, "com.kalvor.platform.sdk.mp.item", 1, 11);
    for (auto& id : ids)
        table.emplace_back(std::move(id), true);
    // The short suffix "item002" is enough for this list. Subscriptions are added separately below
    // with a plain false, because subs.item002 would match it as well.
    for (const char* id :
         {"com.kalvor.platform.sdk.item001", "com.kalvor.platform.sdk.item002", "com.kalvor.platform.sdk.item003",
          "com.kalvor.platform.sdk.item004", "com.kalvor.platform.sdk.item030"})
        table.emplace_back(id, std::string_view(id).ends_with("item002"));
    Texts subscriptions;
    AppendNumbered(subscriptions, "com.kalvor.platform.sdk.subs.item", 1, 4);
    for (auto& id : subscriptions)
        table.emplace_back(std::move(id), false);
    return table;
}

ProductTable RestrictionTable() {
    return {{"single.restrict.item001", false}, {"single.restrict.item002", false}, {"single.restrict.item003", false},
            {"restrict.item001", true},         {"restrict.item002", false},        {"restrict.item003", false}};
}

/// A dialog of no title with one field per placeholder; Confirm hands over the answers.
void AskTexts(const std::string& message, const Texts& placeholders, std::function<void(const Texts&)> action) {
    // One field is made per placeholder, in order, so the number of placeholders sets how many
    // inputs the dialog shows.
    std::vector<InputFieldAttributes> fields;
    for (const auto& placeholder : placeholders)
        fields.push_back({.placeholder = placeholder});
    KVPInputDialogUtils::ShowInputListDialog("", message, std::move(fields), std::move(action));
}

/// The first answer of a one-field dialog, when there is one.
void AskText(const std::string& message, const std::string& placeholder,
             std::function<void(const std::string&)> action) {
    AskTexts(message, {placeholder}, [action = std::move(action)](const Texts& texts) {
        // Guards front(), which needs a non-empty list. Only the list is tested, so a blank answer
        // still reaches the action.
        if (!texts.empty())
            action(texts.front());
    });
}

// An empty `restoreInfo` is forwarded as it is, leaving the billing class to restore without one.
// The callback copies both arguments, so the caller's may be gone when the version arrives. Any
// version other than 2 uses BillingV1.
void Restore(const std::optional<Sdk::KVPRestoreInfo>& restoreInfo, bool showProgressIndicator) {
    SampleGameServer::FetchBillingVersion([restoreInfo, showProgressIndicator](int version) {
        if (version == 2)
            BillingV2::Create()->Restore(restoreInfo, showProgressIndicator);
        else
            BillingV1::Create()->Restore(restoreInfo, showProgressIndicator);
    });
}

// Has the same version split as Restore. BillingV1 offers PaymentV2 too, so the server's answer
// chooses the class that handles the purchase, not the shape of the purchase info.
void PaymentV2(const Sdk::KVPPaymentInfoV2& paymentInfo) {
    SampleGameServer::FetchBillingVersion([paymentInfo](int version) {
        if (version == 2)
            BillingV2::Create()->PaymentV2(paymentInfo);
        else
            BillingV1::Create()->PaymentV2(paymentInfo);
    });
}

/// A whole number, or 0 for a text that is not one or does not fit.
int QuantityOf(const std::string& text) {
    int quantity = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), quantity);
    // Both tests are needed. "12" yields 12, but "12x" parses without error and is turned down
    // only because `end` stops before the x. An empty text gives 0, unlike the quantity dialog of
    // the payment menu, where it means 1.
    return error == std::errc() && end == text.data() + text.size() ? quantity : 0;
}

} // namespace

// Turns each table entry into a dialog row, unticked and with quantity "1". The select item and
// the input field sit behind shared pointers, so a copy of the row list still refers to the same
// tick and text. The select item's title is the bare product id, while the row title has "_item"
// appended, so code that needs the id must read the select item.
std::vector<KVPSelectInputFieldItem>
GetSelectInputFieldItems(const std::vector<std::pair<std::string, bool>>& products) {
    std::vector<KVPSelectInputFieldItem> rows;
    for (const auto& [productId, showInputField] : products) {
        auto field = std::make_shared<KVPDialogInput>(
            KVPDialogInput{.Title = productId + "_quantity", .Placeholder = "quantity", .Text = "1"});
        // A field that is not shown for the product keeps its "1", disabled.
        field->Enabled = showInputField;
        rows.push_back({.Title = productId + "_item",
                        .SelectItem = std::make_shared<KVPSelectItem>(KVPSelectItem{productId, false}),
                        .InputFieldItem = std::move(field),
                        .ShowInputField = showInputField});
    }
    return rows;
}

// Collects the ticked rows, in row order, into one purchase. One ticked product that the rule
// accepts turns the quantity dialog off for the whole purchase. With item001 ticked at "1" and
// mp.item003 at "4", the products are {item001, 1} and {mp.item003, 4}, and the mp item makes
// multiQuantity call NotUseQuantityDialog. With item001 alone, the call is not made.
Sdk::KVPPaymentInfoV2 PaymentInfoOfRows(const std::vector<KVPSelectInputFieldItem>& rows,
                                        const std::function<bool(const std::string&)>& turnsDialogOff) {
    std::vector<Sdk::KVPPaymentProduct> products;
    for (const auto& row : rows)
        if (row.SelectItem->IsOn)
            products.push_back({row.SelectItem->Title, QuantityOf(row.InputFieldItem->Text)});
    Sdk::KVPPaymentInfoV2 info(std::move(products));
    // This second pass reads the rows again because `products` has been moved into `info` and must
    // not be used any more. It stops at the first match, since one call is enough.
    for (const auto& row : rows)
        if (row.SelectItem->IsOn && turnsDialogOff(row.SelectItem->Title)) {
            info.NotUseQuantityDialog();
            break;
        }
    return info;
}

MenuItems KVPProductsMenu::CreateMenu() {
    // Shared by both request rows, so a fixed list and typed ids take the same path and print
    // under the same heading.
    const auto requestProducts = [](const Menu& self, const Texts& productIds) {
        MoxSdk().BillingRequestProducts(
            productIds, Prints<Sdk::KVPMoxRequestProductsResult>(self, "Billing Request Products result: "));
    };
    MenuItems items;
    Add(items, "Request Products", LabelThen(*this, [requestProducts](const Menu& self, const std::string&) {
            requestProducts(self, RequestedProducts());
        }));
    Add(items, "Request Specific Product", LabelThen(*this, [requestProducts](const Menu& self, const std::string&) {
            // Opens ten fields with the same placeholder. The answers go to the request as the
            // dialog delivers them, without filtering here.
            AskTexts("Specific product id", Texts(10, "Input productId."),
                     [self, requestProducts](const Texts& texts) { requestProducts(self, texts); });
        }));
    Add(items, "Check Purchasable Item", LabelThen(*this, [](const Menu& self, const std::string&) {
            AskText("Specific itemCode", "Input itemCode.", [self](const std::string& itemCode) {
                self->PrintLog("itemCode: " + itemCode);
                MoxSdk().CheckPurchasableItem(itemCode, [self](const Sdk::KVPJsonResult& result) {
                    self->PrintLog("Check Purchasable Item result: " + ResultText(result));
                    // The detail is printed only after a success. IsBool is tested before AsBool,
                    // so a value of another type prints as false instead of being read as a bool.
                    if (result.IsSuccess())
                        self->PrintLog(std::string("isPurchasable: ") +
                                       BoolText(result.result["item"]["isPurchasable"].IsBool() &&
                                                result.result["item"]["isPurchasable"].AsBool()));
                });
            });
        }));
    return items;
}

MenuItems KVPRestoreMenu::CreateMenu() {
    MenuItems items;
    Add(items, "Restore None", LabelThen(*this, [](const Menu&, const std::string&) { Restore(std::nullopt, false); }));
    Add(items, "Restore With Progress Indicator",
        LabelThen(*this, [](const Menu&, const std::string&) { Restore(std::nullopt, true); }));
    Add(items, "Restore With Payload", LabelThen(*this, [](const Menu&, const std::string&) {
            // The info is filled when the row is clicked, so it uses the game info and character
            // id of that moment, not those from when the menu was built.
            Sdk::KVPRestoreInfo info;
            info.Meta = BillingInfoWith("test_meta", "restore");
            info.ServicePayload = BillingInfoWith("test_servicePayload", "restore");
            info.CharacterId = CharacterId();
            Restore(info, true);
        }));
    // Calls BillingV1 directly, without asking the server for a version.
    Add(items, "Restore For Serverless",
        LabelThen(*this, [](const Menu&, const std::string&) { BillingV1::Create()->RestoreForServerless(); }));
    return items;
}

MenuItems KVPManagementMenu::CreateMenu() {
    MenuItems items;
    Add(items, "[A] Open Subscription Management(specific productId)",
        LabelThen(*this, [](const Menu&, const std::string&) {
            AskText("Specific product id", "Input productId.",
                    [](const std::string& productId) { MoxSdk().OpenSubscriptionManagement(productId); });
        }));
    Add(items, "Open Subscription Management(all)",
        // No product id, which the platform takes for every subscription.
        LabelThen(*this, [](const Menu&, const std::string&) { MoxSdk().OpenSubscriptionManagement(""); }));
    Add(items, "Open Payment Methods Management",
        LabelThen(*this, [](const Menu&, const std::string&) { MoxSdk().OpenPaymentMethodsManagement(); }));
    Add(items, "[Windows] Open Game Cash Web", PrintsNotSupported(*this));
    return items;
}

MenuItems KVPAppleStorePromotingInAppPurchaseMenu::CreateMenu() {
    MenuItems items;
    // These belong to another store; in this build each only says so.
    for (const char* label :
         {"[I] Dequeue promoting product id", "[I] Dequeue all promoting product ids",
          "[I] Fetch store promotion order", "[I] Update store promotion order",
          "[I] Update store promotion order (Reset)", "[I] Update store promotion order (Invalid)",
          "[I] Fetch store promotion visibility for product id", "[I] Update store promotion visibility"})
        Add(items, label, PrintsNotSupported(*this));
    return items;
}

// The first label says that the normal scenario runs, the second that Verify is skipped after a
// successful payment. Both rows set a static flag of BillingV1, so the choice applies to all
// BillingV1 objects and lasts until the other row is clicked or other code changes it.
MenuItems KVPRezovDebugStageMenu::CreateMenu() {
    MenuItems items;
    Add(items, "정상 시나리오로 동작하게 함.", [](const std::string&) { BillingV1::isRunVerify = true; });
    Add(items, "결재 성공 후 Verify를 하지 않음.", [](const std::string&) { BillingV1::isRunVerify = false; });
    return items;
}

MenuItems KVPBillingPaymentV2Menu::CreateMenu() {
    using Rule = std::function<bool(const std::string&)>;
    // Makes the click handler of a version-2 row. `table` is a function, not a finished table, so
    // each click builds fresh rows, unticked and with quantity "1", and no earlier choice carries
    // over. `rule` decides which ticked products turn the quantity dialog off, and `testValue`,
    // when given, is the test entry for both maps.
    const auto productDialog = [this](const char* message, ProductTable (*table)(), Rule rule,
                                      std::optional<std::string> testValue) {
        return LabelThen(*this, [=](const Menu&, const std::string&) {
            const auto rows = GetSelectInputFieldItems(table());
            KVPAlertDialog::Builder dialog;
            dialog.SetMessage(message).SetSelectInputItems(rows).SetCancelable(false);
            // Capturing `rows` by value copies the shared pointers, not the items behind them.
            // When Confirm runs, the handler therefore sees the ticks and texts entered since the
            // dialog was built.
            dialog.SetPositiveButton("Confirm", [rule, testValue, rows](KVPAlertDialog& shown, const std::string&) {
                shown.Dismiss();
                // Without a test value both optionals stay empty, so the purchase carries no maps
                // at all rather than maps without a test entry.
                std::optional<Sdk::StringMap> meta, payload;
                if (testValue) {
                    meta = BillingInfoWith("test_meta", *testValue);
                    payload = BillingInfoWith("test_servicePayload", *testValue);
                }
                Sdk::KVPPaymentInfoV2 info = PaymentInfoOfRows(rows, rule);
                info.Meta = meta;
                info.ServicePayload = payload;
                PaymentV2(info);
            });
            dialog.SetNegativeButton("Cancel", [](KVPAlertDialog& shown, const std::string&) { shown.Dismiss(); });
            // The dialog is captured by value, so the task can run on the main thread after this
            // handler's local builder is gone.
            KVPMoxMainThread::Execute([dialog] { dialog.Show(); });
        });
    };
    // Accepts sdk.item002 and the mp items. The "sdk." in the suffix keeps subs.item002 out, which
    // the table gives no typing either.
    const Rule multiQuantity = [](const std::string& id) {
        return id.ends_with("sdk.item002") || id.find("sdk.mp") != std::string::npos;
    };
    MenuItems items;
    Add(items, "Payment V2 With None",
        productDialog("Payment V2 With None", MultiProductTable, multiQuantity, std::nullopt));
    Add(items, "Payment V2 With Payload",
        productDialog("Payment V2 With Payload", MultiProductTable, multiQuantity, "payment"));
    Add(items, "Payment V2 With Restriction",
        productDialog(
            "Payment V2 With Restriction", RestrictionTable,
            [](const std::string& id) { return id.ends_with("restrict.item001"); }, "restriction_payment"));
    Add(items, "Specific Payment V2 With Payload", [](const std::string&) {
        AskText("Specific product id", "Input productId.", [](const std::string& productId) {
            // The typed product is bought with a fixed quantity of 1, without the row dialog.
            Sdk::KVPPaymentInfoV2 info({{productId, 1}});
            info.Meta = BillingInfoWith("test_meta", "specific_payment");
            info.ServicePayload = BillingInfoWith("test_servicePayload", "specific_payment");
            PaymentV2(info);
        });
    });
    return items;
}

/// The store's test helpers live on the device's side; a desktop has no bridge to them, so the platform is asked to run
/// the helper by its name and answers with what the store said, or with a failure in place of the helper's exception.
MenuItems KVPPaymentSimulatePromoMenu::CreateMenu() {
    // Makes a handler for one store helper. `helper` is the name given to the platform and also
    // appears in the failure line, while `answer` is the text before the printed result. All three
    // pointers come from string literals, so they are still valid when the answer arrives later.
    const auto simulates = [this](const char* printed, const char* helper, const char* answer) {
        return Does(*this, [=](const Menu& self, const std::string& label) {
            std::string productId = label;
            // Strips the platform mark so that only the product id is sent: "[A]
            // com.kalvor.platform.sdk.point.test.item001" loses its first four characters, the
            // length of the mark. The loop removes repeated marks and ends because each pass
            // shortens the text; a label without the mark passes unchanged.
            for (std::size_t at; (at = productId.find("[A] ")) != std::string::npos;)
                productId.erase(at, 4);
            self->PrintLog(printed);
            self->PrintLog("Billing Simulate Promo Payment productId: " + productId);
            MoxSdk().SimulateStorePayment(helper, productId, [=](const Sdk::KVPJsonResult& result) {
                // The store's helper failing is the helper's exception, and no answer follows.
                if (!result.IsSuccess())
                    return self->PrintLog(fmt::format("Unhandled {}. exception:{}", helper, result.errorText));
                // An answer that is not a bool prints as false; AsBool is reached only after
                // IsBool holds.
                self->PrintLog(std::string(answer) + BoolText(result.result.IsBool() && result.result.AsBool()));
            });
        });
    };
    MenuItems items;
    for (const char* label : {"com.kalvor.platform.sdk.promo.item001", "com.kalvor.platform.sdk.item001"})
        Add(items, label,
            simulates("Simulate Promo Payment", "simulatePromoPayment", "Billing Simulate Promo Payment result : "));
    Add(items, "[A] com.kalvor.platform.sdk.point.test.item001",
        simulates("Simulate Google Play Point Payment", "simulateGooglePlayPointPayment",
                  "Billing Simulate Google Play Point Payment result : "));
    return items;
}

} // namespace VEXO::Sample
