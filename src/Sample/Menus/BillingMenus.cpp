/*
 * Builds the billing menu, the payment menu and the product lists opened from it, along with the
 * helpers that fill in a purchase. A payment row lists product ids, and the picked id goes into a
 * KVPPaymentInfo, after a quantity dialog for some products. Payment then asks the sample server
 * for the billing version and uses BillingV2 for 2 and BillingV1 for any other answer, while
 * serverless payments go to BillingV1 directly. Meta and payload maps come from the shared
 * game-info manager and are built when a product is chosen, not when the menu is created.
 */
#include "Sample/Billing.h"
#include "Sample/GameInfo.h"
#include "Sample/HttpHelpers.h"
#include "Sample/InputDialogs.h"
#include "Sample/Menus/MenuHelpers.h"
#include "Sample/Menus/SectionMenus.h"

#include <charconv>

namespace VEXO::Sample {
namespace {

using Menu = std::shared_ptr<KVPMenu>;

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference.
const std::vector<std::string>& StandardProducts() {
    static const std::vector<std::string> ids{
        "com.kalvor.platform.sdk.item001",      "com.kalvor.platform.sdk.item002",
        "com.kalvor.platform.sdk.item003",      "com.kalvor.platform.sdk.item004",
        "com.kalvor.platform.sdk.item030",      "com.kalvor.platform.sdk.subs.item001",
        "com.kalvor.platform.sdk.subs.item002", "com.kalvor.platform.sdk.subs.item003",
        "com.kalvor.platform.sdk.subs.item004"};
    return ids;
}

const std::vector<std::string>& RestrictionProducts() {
    static const std::vector<std::string> ids{"single.restrict.item001", "single.restrict.item002",
                                              "single.restrict.item003", "restrict.item001",
                                              "restrict.item002",        "restrict.item003"};
    return ids;
}

// Holds the first four standard ids, item001 to item004. Both calls return the same static vector,
// so the two iterators belong together. StandardProducts must keep at least four entries, and
// reordering its head changes this list too.
const std::vector<std::string>& ServerlessProducts() {
    static const std::vector<std::string> ids(StandardProducts().begin(), StandardProducts().begin() + 4);
    return ids;
}

// The suffix includes "sdk." to leave out other products numbered 002:
// com.kalvor.platform.sdk.item002 matches, while com.kalvor.platform.sdk.subs.item002 and
// restrict.item002 do not.
bool AsksQuantity(const std::string& productId) {
    return productId.ends_with("sdk.item002");
}

/// Buys through the generation that the sample server names.
void Payment(const Sdk::KVPPaymentInfo& paymentInfo) {
    // The callback owns a copy of the payment info, so it does not depend on the caller's object
    // when the version arrives.
    SampleGameServer::FetchBillingVersion([paymentInfo](int version) {
        if (version == 2)
            BillingV2::Create()->Payment(paymentInfo);
        else
            BillingV1::Create()->Payment(paymentInfo);
    });
}

/// Asks for a quantity; an empty answer is 1. A text that is not a whole number prints "failed input." and buys
/// nothing: a purchase of no item is one that the store can only refuse, so it is not sent.
void ShowPaymentWithMultiQuantityInputDialog(const Menu& menu, std::function<void(int)> action) {
    KVPInputDialogUtils::ShowInputListDialog(
        "", "Billing Payment Multi Quantity", {{.placeholder = "Input Quantity(1-10).", .contentType = "number"}},
        [menu, action = std::move(action)](const std::vector<std::string>& texts) {
            if (texts.empty())
                return;
            int quantity = 1;
            const std::string& text = texts.front();
            if (!text.empty()) {
                // The answer counts only when from_chars reports no error and has read to the last
                // character. "3" gives 3; "3x" stops at the x, so `end` falls short; "abc" or a
                // number too large for int sets `error`.
                const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), quantity);
                if (error != std::errc() || end != text.data() + text.size()) {
                    menu->PrintLog("failed input.");
                    return;
                }
            }
            action(quantity);
        });
}

/// A payment of the product with the flow's test entry in both maps, asking for a quantity when `asksQuantity`.
void PayWithPayload(const Menu& menu, const std::string& productId, const std::string& testValue, bool asksQuantity,
                    std::function<void(const Sdk::KVPPaymentInfo&)> pay = Payment) {
    const auto meta = BillingInfoWith("test_meta", testValue);
    const auto payload = BillingInfoWith("test_servicePayload", testValue);
    // Captures by copy, because with a quantity dialog it can run after this function has
    // returned. Both maps are fixed when the product is picked, but the character id is read only
    // when the payment is built.
    const auto build = [=](std::optional<int> quantity) {
        Sdk::KVPPaymentInfo info(productId);
        info.Meta = meta;
        info.ServicePayload = payload;
        info.CharacterId = CharacterId();
        if (quantity)
            info.SetQuantity(*quantity);
        pay(info);
    };
    // The same lambda serves both paths: the dialog's int converts to a filled optional, and
    // nullopt leaves SetQuantity uncalled.
    if (asksQuantity)
        ShowPaymentWithMultiQuantityInputDialog(menu, build);
    else
        build(std::nullopt);
}

} // namespace

std::string CharacterId() {
    return KVPMoxGameInfoManager::Instance().moxGameInfo().CharacterInfo.characterId;
}

// The entry is added to a local map, so it does not carry over to the next call. A non-empty key
// replaces an entry of the same name; an empty key leaves the map as the manager made it.
Sdk::StringMap BillingInfoWith(const std::string& key, const std::string& value) {
    Sdk::StringMap map = KVPMoxGameInfoManager::Instance().makeBillingInfo();
    if (!key.empty())
        map.insert_or_assign(key, value);
    return map;
}

// The row text is the product id itself, and the action receives that text as the product to buy.
// Decorating the label here would therefore change the id that is sent. Each row holds its own
// copy of the action.
MenuItems KVPPaymentProductListMenu::CreateMenu() {
    MenuItems items;
    for (const auto& id : _productIds)
        Add(items, id, [action = _paymentAction](const std::string& label) { action(label); });
    return items;
}

MenuItems KVPBillingMenu::CreateMenu() {
    MenuItems items;
    Add(items, "Get StoreType", LabelThen(*this, [](const Menu& self, const std::string&) {
            self->PrintLog("Get StoreType: " + TextOf(MoxSdk().GetStoreType()));
        }));
    Add(items, "Products", Opens<KVPProductsMenu>());
    Add(items, "Payment", Opens<KVPPaymentMenu>());
    Add(items, "Restore", Opens<KVPRestoreMenu>());
    Add(items, "Management", Opens<KVPManagementMenu>());
    Add(items, "Set Out Of App Purchases Observer", LabelThen(*this, [](const Menu& self, const std::string&) {
            // The observer captures a shared pointer, so this menu stays alive for as long as the
            // SDK keeps the observer.
            MoxSdk().SetOutOfAppPurchasesObserver([self] {
                self->PrintLog("Promotion purchase was occurred or Pending purchase was paid. Please call restore.");
            });
        }));
    Add(items, "[I] AppleStore Promoting In App Purchases", Opens<KVPAppleStorePromotingInAppPurchaseMenu>());
    Add(items, "[I] AppleStore PreOrder Reward", LabelThen(*this, [](const Menu&, const std::string&) {
            SampleGameServer::FetchBillingVersion([](int version) {
                if (version == 2)
                    BillingV2::Create()->QueryPreOrderReward();
                else
                    BillingV1::Create()->QueryPreOrderReward();
            });
        }));
    Add(items, "Rezov Set Debug Stage Mode", Opens<KVPRezovDebugStageMenu>());
    return items;
}

MenuItems KVPPaymentMenu::CreateMenu() {
    // Makes the handler for a product-list row: it logs `printed`, opens a list of `ids` and
    // passes the picked id to `pick` together with this menu. The inner [=] copies the vector even
    // though `ids` is a reference, so the handler owns its list after CreateMenu returns.
    const auto productList = [this](const char* printed, const std::vector<std::string>& ids,
                                    std::function<void(const Menu&, const std::string&)> pick) {
        return Does(*this, [=](const Menu& self, const std::string&) {
            self->PrintLog(printed);
            std::make_shared<KVPPaymentProductListMenu>(self, ids, [self, pick](const std::string& id) {
                pick(self, id);
            })->Show();
        });
    };
    MenuItems items;
    Add(items, "Payment V2", Opens<KVPBillingPaymentV2Menu>());
    Add(items, "Payment With None",
        productList("Payment With None", StandardProducts(), [](const Menu& self, const std::string& id) {
            // A product that asks for no quantity is sent with its id alone; this flow sets no
            // maps and no character id.
            if (!AsksQuantity(id))
                return Payment(Sdk::KVPPaymentInfo(id));
            ShowPaymentWithMultiQuantityInputDialog(self, [id](int quantity) {
                Sdk::KVPPaymentInfo info(id);
                info.SetQuantity(quantity);
                Payment(info);
            });
        }));
    Add(items, "Payment With Payload",
        productList("Payment With Payload", StandardProducts(), [](const Menu& self, const std::string& id) {
            PayWithPayload(self, id, "payment", AsksQuantity(id));
        }));
    Add(items, "Payment Restriction",
        productList("Payment With Restriction", RestrictionProducts(), [](const Menu& self, const std::string& id) {
            // The prefix test is needed because single.restrict.item001 also ends with
            // restrict.item001. Of the six ids, only restrict.item001 asks for a quantity.
            PayWithPayload(self, id, "restriction_payment",
                           !id.starts_with("single.restrict") && id.ends_with("restrict.item001"));
        }));
    Add(items, "Payment For Serverless",
        productList("Payment For Serverless", ServerlessProducts(), [](const Menu& self, const std::string& id) {
            // One map serves as both Meta and ServicePayload. It is built at the pick, before a
            // quantity dialog opens.
            const auto map = BillingInfoWith("", "");
            const auto build = [id, map](std::optional<int> quantity) {
                Sdk::KVPPaymentInfo info(id);
                info.Meta = map;
                info.ServicePayload = map;
                info.CharacterId = CharacterId();
                if (quantity)
                    info.SetQuantity(*quantity);
                // No version is fetched here: this flow uses BillingV1 whatever the sample server
                // names.
                BillingV1::Create()->PaymentForServerless(info);
            };
            // Among the four serverless ids, only sdk.item002 takes the dialog path.
            if (AsksQuantity(id))
                ShowPaymentWithMultiQuantityInputDialog(self, build);
            else
                build(std::nullopt);
        }));
    Add(items, "Specific Payment With Payload", Does(*this, [](const Menu& self, const std::string&) {
            KVPInputDialogUtils::ShowInputListDialog("", "Specific product id", {{.placeholder = "Input productId."}},
                                                     [self](const std::vector<std::string>& texts) {
                                                         // front() needs a non-empty list, so a dialog that
                                                         // hands over no answers buys nothing.
                                                         if (!texts.empty())
                                                             PayWithPayload(self, texts.front(), "specific_payment",
                                                                            false);
                                                     });
        }));
    Add(items, "Simulate Promo Payment", Opens<KVPPaymentSimulatePromoMenu>());
    return items;
}

} // namespace VEXO::Sample
