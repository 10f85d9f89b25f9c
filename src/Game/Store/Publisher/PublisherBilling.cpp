/*
 * Carries real-money purchases, price requests and restores between the platform's SDK and the
 * game server. A purchase is checked, paid and delivered in that order, each step running only if
 * the one before succeeded, and the edition decides which steps apply. A payment that stays
 * undelivered is offered to the server again by a restore, which the user, the mode selection
 * screen, a regained focus or an SDK event may start. No restore begins while a purchase or
 * another restore runs. Failures are logged along the way, and the user hears of a restore's
 * outcome only after asking for it.
 */
#include "Game/Store/Publisher/PublisherFlow.h"

#include "Core/Store/StoreRegistry.h"
#include "Core/UI/ApplicationActions.h"
#include "Core/UI/LoadingOverlayService.h"
#include "Core/Utils/PlatformUtil.h"
#include "Engine/Tasks/Waits.h"
#include "Game/Localization/Localization.h"
#include "Game/Navigation/GenericPopups.h"
#include "Game/Rest/Account/AccountApi.h"
#include "Game/Rest/ClientLogApi.h"
#include "Game/Rest/ReplyResources.h"
#include "Game/Rest/Shop/ShopApi.h"
#include "Game/Sdk/AnalyticsSdkAdapter.h"
#include "Game/Store/Account/AccountState.h"
#include "Game/Store/Menu/MenuActions.h"
#include "Game/Store/Shop/ShopState.h"
#include "Server/ErrorCodes.h"

#include <fmt/format.h>

namespace VEXO::Game {
namespace {

using Core::ServiceLocator;
using namespace BillingLogEvents;

constexpr auto BuyRestrictedKey = "M_CASHSHOP_CHARGE_ERROR_BUY_RESTRICT";
constexpr auto ChargeErrorKey = "M_CASHSHOP_CHARGE_ERROR_DEFAULT";
// Handed to the popup as it stands, with its `$`, whereas the two keys above go through
// `LocalizeKey` first.
constexpr auto NothingRestored = "$M_OPTION_RESTORE_RESULT_NONE";

// Used for the first delivery and for a restore alike, so both present a payment to the server
// with the same fields.
Server::ShopMobileCashDeliveryRequest DeliveryOf(const BillingTransaction& paid) {
    return {.StampToken = paid.StampToken, .UiId = "-1", .Price = paid.LogPrice, .CurrencyUnit = paid.CurrencyCode};
}

/// What a delivery adds to: the gems, or the mobile VIP grades that a pack may give in their place.
struct Deliverables {
    std::int64_t Gems = 0;
    OrderedMap<std::string, DateTime> MobileVip;

    // Reads the account in the store and asks the server nothing, so a comparison means something
    // only after a reload. No account, or one without currency, counts as zero gems.
    static Deliverables Held() {
        const auto account = ServiceLocator::Get<Core::Store::StoreRegistry>().GetState<AccountState>().Account.Get();
        if (!account)
            return {};
        return {.Gems = account->Currency ? account->Currency->Mobilecash : 0, .MobileVip = account->Mvip};
    }
    /// Whether the account now holds what a delivery since `before` gave.
    static bool AreDeliveredSince(const Deliverables& before) {
        // Gems must have risen, while any difference in the VIP grades counts. From 500 gems, 620
        // means delivered; 450 with the same grades does not.
        const Deliverables now = Held();
        return now.Gems > before.Gems || !(now.MobileVip == before.MobileVip);
    }
};

std::string DescribeProblem(std::string_view problem) {
    return fmt::format("{}\n({})", LocalizeKey("COMMON_ERROR_INFO"), problem);
}

} // namespace

void PublisherFlow::RegisterBilling() {
    Register(&PublisherFlow::OnPubPurchaseRequest);
    Register(&PublisherFlow::OnPubPurchaseInfoRequest);
    Register(&PublisherFlow::OnPubRestorePurchaseRequest);
    // Focus gains and the SDK's event pass the conditions in `ProcessRestore`; the mode selection
    // screen has its own once-only condition.
    Register([this](const Core::UI::ApplicationFocusAction& action) {
        if (action.HasFocus)
            ProcessRestore(PurchaseRestoreType::Focus);
    });
    Register<GameModeSelectionScreenOpenedAction>(&PublisherFlow::OnGameModeSelectionScreenOpened);
    // The callback captures `this`, so it must not be called once the flow is gone; the
    // subscription is kept in `_sdkEvents`.
    _sdkEvents.push_back(
        _gameSdk->OutOfAppPurchaseCb.Subscribe([this] { ProcessRestore(PurchaseRestoreType::OutOfApp); }));
}

Task<> PublisherFlow::OnPubPurchaseInfoRequest(PubPurchaseInfoRequestAction action) {
    std::vector<std::string> skus;
    for (const auto& product : action.ShopProducts) {
        // Products without a SKU are not asked about, yet they pass through the loop below and
        // stay in the completed action.
        if (!product->Sku.empty())
            skus.push_back(product->Sku);
    }
    // Taken before the wait, so that the check after it concerns the session that sent the request
    // and not one begun meanwhile.
    const CancellationToken session = FlowCancellationToken();
    const PurchaseInfoResult prices = co_await _gameSdk->RequestProducts(skus);
    // One user's products must not reach the next one's shop.
    session.ThrowIfCancellationRequested();
    // A product for which no price came back keeps the one it has.
    for (const auto& product : action.ShopProducts)
        product->FormatPrice = prices.PurchaseInfo.ValueOr(product->Sku, product->FormatPrice);
    Dispatch(PubPurchaseInfoCompleteAction{action.ShopProducts});
}

Task<> PublisherFlow::OnPubPurchaseRequest(PubPurchaseRequestAction action) {
    // A second purchase while one runs is dropped: it could take a second payment for one tap, and the first one's
    // end would clear the flag that keeps restores off its receipt.
    if (std::exchange(_isPurchaseRequestInProgress, true))
        co_return;
    // Clears the flag on every way out, exceptions included. It stands after the test above so
    // that a dropped second request does not clear the first one's flag.
    const ScopeExit finish([this] { _isPurchaseRequestInProgress = false; });

    const std::string pid = ParseProductId(action);
    const auto account = NamedAccount();
    // Searched by SKU and not by `pid`, because in the Dorvane edition `pid` is an item count. A
    // missing `pid`, account or product ends the purchase before any money is asked for.
    const auto product = FindCurrencyProduct(action.Product->Sku);
    if (pid.empty())
        co_return co_await ShowGenericPopup(DescribeProblem("SKU doesn't exist"), "");
    if (!account)
        co_return co_await ShowGenericPopup(DescribeProblem("account name is null"), "");
    if (!product)
        co_return co_await ShowGenericPopup("", DescribeProblem("no matching productid exists"));

    const std::string productId = std::to_string(product->Productid);
    LogPurchase(ActionPurchaseStart, pid);
    // `CheckBuyable`, `Pay` and `Deliver` log their own failures, so a failed step simply ends the
    // purchase here.
    if (Edition() != SDK::Dorvane && !co_await CheckBuyable(productId, pid))
        co_return;
    const PurchaseResult payment = co_await Pay(account, pid);
    if (!payment.IsSuccess())
        co_return;
    // The partners tell the game server themselves.
    if (Edition() == SDK::Kalvor && !co_await Deliver(productId, pid, payment))
        co_return;

    LogPurchase(ActionPurchaseSuccess, pid);
    // Awaited before the completion is dispatched, so whoever handles that action runs after this
    // request has ended.
    co_await ServiceLocator::Get<AccountApi>().GetMobileCash();
    Dispatch(PubPurchaseCompleteAction{action.Product});
}

Task<bool> PublisherFlow::CheckBuyable(std::string productId, std::string pid) {
    const auto reply = co_await ServiceLocator::Get<ShopApi>().GetMobilecashBuyable(productId).Send();
    if (!reply.IsSuccess) {
        LogPurchase(ActionPurchaseError, pid, reply.Error->Code, reply.Error->Reason);
        co_await CreateChargeErrorDialog(reply.Error, BuyRestrictedKey);
        co_return false;
    }
    // A successful reply without the expected resource counts as not buyable: no payment starts on
    // an unclear answer.
    const auto answer = ResourceOf<Server::MobileCashBuyable>(reply, Server::ResourceEnums::MobileCashBuyable);
    if (answer && answer->Buyable)
        co_return true;
    // The log keeps the two cases apart: `False` when the server said no, an empty reason when its
    // answer held no such resource.
    LogPurchase(ActionPurchaseError, pid, 0, answer ? "False" : "");
    co_await ShowGenericPopup("", LocalizeKey(BuyRestrictedKey));
    co_return false;
}

Task<PurchaseResult> PublisherFlow::Pay(Ref<Server::Account> account, std::string pid) {
    // The overlay covers only the SDK's call and is not wrapped around the error popup below.
    const auto payment = co_await Core::UI::WithLoadingOverlay(_gameSdk->PurchaseItem(account->Name, account->Id, pid));
    if (payment.IsSuccess())
        co_return payment;
    LogPurchase(ActionPurchaseError, pid, payment.ErrorCode, payment.ErrorText);
    // A cancelled payment is logged like any other failure, but the user, who chose it, gets no
    // popup.
    if (payment.ErrorCode != CommonResult::UserCancel) {
        co_await OpenPopup(GenericInfoPopupConfig{.PopupDescription = "$M_CASHSHOP_CHARGE_ERROR_DEFAULT_CODE",
                                                  .PopupDescriptionParam =
                                                      fmt::format("({}, {})", payment.ErrorCode, payment.ErrorText),
                                                  .EnabledButtons = InfoButtons::Confirm});
    }
    co_return payment;
}

Task<bool> PublisherFlow::Deliver(std::string productId, std::string pid, BillingTransaction paid) {
    // Must come before the request. With 500 gems held and 100 delivered, a snapshot taken
    // afterwards could already read 600, and the later comparison would find no rise.
    const Deliverables before = Deliverables::Held();
    const auto reply =
        co_await ServiceLocator::Get<ShopApi>().PostMobileCashDelivery(productId, DeliveryOf(paid)).Send();
    // Only an error that leaves the outcome open is looked into. If the goods turn up, the flow
    // goes on below as after a successful reply; a plain refusal goes to the other branch.
    if (!reply.IsSuccess && reply.Error->MayHaveBeenCarriedOut()) {
        // The reloads of the account show whether the goods came. Undelivered, the payment waits for a restore, and
        // the notice of the lost answer has said all there is: a charge error after it would tell of a refusal.
        const bool isDelivered = co_await FindOutWhetherCarriedOut(
            [&] { return Deliverables::AreDeliveredSince(before); }, FlowCancellationToken());
        if (!isDelivered) {
            LogPurchase(ActionPurchaseError, pid, reply.Error->Code, reply.Error->Reason);
            co_return false;
        }
        // Told after the notice, as the answer would have been.
        co_await WaitUntil(IsNoMessageUp, FlowCancellationToken());
    } else if (!reply.IsSuccess) {
        // The payment stays unfinished in the store, and a later restore delivers it.
        LogPurchase(ActionPurchaseError, pid, reply.Error->Code, reply.Error->Reason);
        co_await CreateChargeErrorDialog(reply.Error, ChargeErrorKey);
        co_return false;
    }
    // Reached by a successful reply and by a lost one whose goods arrived, so both are tracked.
    // The id sent is the product's number in the shop's list, not the `pid` that was paid for.
    _gameSdk->EventTrackingPurchase(paid.CurrencyCode, std::to_string(paid.LogPrice), productId, paid.StampToken);
    co_return true;
}

void PublisherFlow::OnGameModeSelectionScreenOpened() {
    // The edition is tested first, so the flag is set only in the Kalvor edition. From then on,
    // later openings of the screen start nothing, and `ProcessRestore` begins to let restores
    // through.
    if (Edition() == SDK::Kalvor && !std::exchange(_isModeSelectionRestored, true))
        Dispatch(PubRestorePurchaseAction{PurchaseRestoreType::ModeSelect});
}

void PublisherFlow::ProcessRestore(PurchaseRestoreType type) {
    const bool isGoogle = Core::PlatformUtil::GetPlatformMarket() == Core::PlatformUtil::Google;
    // Until the mode selection screen has started its restore, a focus gain or an SDK event starts
    // none.
    if (isGoogle && Edition() == SDK::Kalvor && _isModeSelectionRestored)
        Dispatch(PubRestorePurchaseAction{type});
}

Task<> PublisherFlow::OnPubRestorePurchaseRequest(PubRestorePurchaseAction action) {
    const auto account = NamedAccount();
    // Restores run one at a time: a focus gain during a restore would offer the same receipts to the server twice.
    if (_isPurchaseRequestInProgress || !account || std::exchange(_isRestoreInProgress, true))
        co_return;
    const ScopeExit finish([this] { _isRestoreInProgress = false; });

    // The owner is fixed here, so every log of this restore names the account that began it, even
    // if the account changes during the waits.
    const Restore restore{account->Owner, action.Type == PurchaseRestoreType::Button};
    // Logged before the early return below, so an out-of-app purchase leaves a start entry
    // although nothing is requested for it.
    LogRestore(restore, ActionRestoreStart, {}, EnumName(action.Type));
    // The user comes back from the store, and regaining the focus delivers.
    if (action.Type == PurchaseRestoreType::OutOfApp)
        co_return;

    const RestorePurchaseResult found = co_await _gameSdk->RestorePurchase(account->Name, account->Id);
    if (!found.IsSuccess()) {
        LogRestore(restore, ActionRestoreError, found.ErrorCode, found.ErrorText);
        // The last argument decides whether the popup is shown, so a restore the user did not ask
        // for fails with only a log entry. The popup is not awaited, and the restore ends without
        // it.
        ShowGenericPopup("", fmt::format("{}({})", found.ErrorText, found.ErrorCode), restore.IsNeedRestoreResultPopup)
            .Forget();
    } else if (found.RestoreItems.empty()) {
        LogRestore(restore, ActionRestoreNone, 0, found.ErrorText);
        ShowGenericPopup("", NothingRestored, restore.IsNeedRestoreResultPopup).Forget();
    } else {
        co_await DeliverRestored(restore, found.RestoreItems);
    }
}

// Offers the payments one after another, and a refused one does not stop the rest. The results are
// gathered into flags, so the user gets at most one closing message however many payments there
// were.
Task<> PublisherFlow::DeliverRestored(Restore restore, std::vector<BillingTransaction> transactions) {
    bool isExistRestoreItem = false;
    bool isAnyUnknown = false;
    std::string mismatchSku;
    Ref<ApiError> failure;
    for (const BillingTransaction& paid : transactions) {
        const auto product = FindCurrencyProduct(paid.Sku);
        if (!product) {
            // An unknown SKU is skipped without asking the server. One log entry after the loop
            // reports it, naming the last such SKU.
            mismatchSku = paid.Sku;
            continue;
        }
        const std::string productId = std::to_string(product->Productid);
        const Deliverables before = Deliverables::Held();
        const auto reply = co_await ServiceLocator::Get<ShopApi>().PostMobileCashRestore(productId, DeliveryOf(paid));
        // A delivery whose answer was lost counts once the reloads of the account bring its goods.
        const bool isLost = !reply.IsSuccess && reply.Error->MayHaveBeenCarriedOut();
        // The order of the conditions matters: a successful reply settles the matter at once, and
        // only a lost one goes through the reloads.
        if (reply.IsSuccess ||
            (isLost && co_await FindOutWhetherCarriedOut([&] { return Deliverables::AreDeliveredSince(before); },
                                                         FlowCancellationToken()))) {
            isExistRestoreItem = true;
            LogRestore(restore, ActionRestoreDone, {}, {}, productId);
        } else {
            LogRestore(restore, ActionRestoreError, reply.Error->Code, reply.Error->Reason);
            // A refusal is kept for the closing message, the latest one replacing those before; a
            // lost answer only raises a flag.
            if (isLost)
                isAnyUnknown = true;
            else
                failure = reply.Error;
        }
    }
    if (!mismatchSku.empty())
        LogRestore(restore, ActionRestoreError, -1, {}, mismatchSku);
    // One request serves the whole batch, and it also runs for silent restores, which return just
    // below.
    if (isExistRestoreItem)
        co_await ServiceLocator::Get<AccountApi>().GetMobileCash();

    // One delivered and two refused still end in the done message. A refusal with nothing
    // delivered gives the charge error, lost answers alone give no message, and nothing but
    // unknown SKUs gives the nothing-restored one.
    if (!restore.IsNeedRestoreResultPopup)
        co_return;
    // Saying that there was nothing to restore when a delivery failed would hide a payment that the server refused. A
    // lost answer has had its notice, and the payment waits for the next restore: nothing more is said of it.
    if (failure && !isExistRestoreItem) {
        CreateChargeErrorDialog(failure, ChargeErrorKey).Forget();
    } else if (isExistRestoreItem || !isAnyUnknown) {
        // After the notice of a lost answer, as the answer would have been told.
        co_await WaitUntil(IsNoMessageUp, FlowCancellationToken());
        ShowGenericPopup("", isExistRestoreItem ? "$M_OPTION_RESTORE_RESULT_DONE" : NothingRestored).Forget();
    }
}

// In the Dorvane edition the id is the first item's count as text, so a count of 60 gives `60`. A
// product without items gives an empty id, which `OnPubPurchaseRequest` turns away.
std::string PublisherFlow::ParseProductId(const PubPurchaseRequestAction& action) const {
    if (Edition() != SDK::Dorvane)
        return action.Product->Sku;
    const auto& items = action.Product->Items;
    return items.empty() ? "" : std::to_string(items.front()->Count);
}

// Returns the first match, or null. A purchase then stops with a message, while a restore skips
// that payment.
Ref<Server::ShopProduct> PublisherFlow::FindCurrencyProduct(const std::string& sku) const {
    for (const auto& product : GetState<ShopState>().CurrencyProducts.Get()) {
        if (product->Sku == sku)
            return product;
    }
    return nullptr;
}

void PublisherFlow::LogPurchase(const char* event, const std::string& pid, std::optional<std::int64_t> code,
                                const std::string& reason) const {
    // The account is read anew for each entry, and without one the owner is left empty, so a
    // purchase can be logged at any point.
    const auto account = GetState<AccountState>().Account.Get();
    ServiceLocator::Get<ClientLogApi>().SendLogOfPurchaseAction(account ? account->Owner : "", event, code, reason,
                                                                pid);
}

void PublisherFlow::LogRestore(const Restore& restore, const char* event, std::optional<std::int64_t> code,
                               const std::string& reason, const std::string& productId) {
    ServiceLocator::Get<ClientLogApi>().SendLogOfRestoreAction(restore.Owner, event, code, reason, productId,
                                                               restore.IsNeedRestoreResultPopup);
}

// Not a coroutine: the text is built during the call and the popup's task is handed back, so a
// caller may drop that task with `Forget`.
Task<> PublisherFlow::CreateChargeErrorDialog(Ref<ApiError> error, std::string descKey) {
    using Server::ErrorCodeGameServer;
    // These two codes have messages of their own, shown without code or hash, and must be tested
    // before the general text, which would fit any error.
    if (error->HasCode(ErrorCodeGameServer::VIP_ITEM_DURATION_LIMIT))
        return ShowGenericPopup("", LocalizeKey("VIP_ITEM_DURATION_LIMIT"));
    if (error->HasCode(ErrorCodeGameServer::PARENTAL_CONSENT_REQUIRED))
        return ShowGenericPopup("", LocalizeKey("M_CASHSHOP_NEED_PARENT_AUTH"));
    return ShowGenericPopup("", fmt::format("{}\n({}, {})", LocalizeKey(descKey), error->Code, error->Hash));
}

} // namespace VEXO::Game
