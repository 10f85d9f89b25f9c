/*
 * Turns shop actions into server requests, popups and further actions. OnActivated ties server
 * resources to shop state and registers the handlers; the action a handler returns starts the next
 * step, so a selection passes from OnShopProductSelected to a popup, and a confirm there to
 * ProceedPurchase. Real-money packs leave through PubPurchaseRequestAction and come back in
 * OnPurchaseComplete, while other goods go through BuyWithGameCurrency. Handlers read ShopState
 * afresh after their waits, because requests fill its caches with products and purchase counters.
 * Item rows are loaded through FetchItemsOf before the lists that need them are published.
 */
#include "Game/Store/Shop/ShopFlow.h"

#include "Core/Logger/Loggers.h"
#include "Core/UI/LoadingOverlayService.h"
#include "Engine/Base/Unicode.h"
#include "Engine/Tasks/Waits.h"
#include "Game/GameConfig.h"
#include "Game/Handlers/Shop/ShopHandler.h"
#include "Game/Handlers/Tutorial/TutorialHandler.h"
#include "Game/Handlers/Tutorial/TutorialRegistry.h"
#include "Game/Localization/Localization.h"
#include "Game/Navigation/GenericPopups.h"
#include "Game/Navigation/ShopPopups.h"
#include "Game/Rest/Shop/ShopApi.h"
#include "Game/Rest/StaticData/StaticDataApiWrapper.h"
#include "Game/Store/Account/AccountState.h"
#include "Game/Store/Shop/ShopState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/SyncTime/SyncTimeState.h"
#include "Game/Store/Tutorial/TutorialState.h"
#include "Server/ItemRecords.h"
#include "Server/ResourceEnums.h"

#include <algorithm>
#include <set>

namespace VEXO::Game {
namespace {

using Core::ServiceLocator;
using Core::UI::PreviousPopupHandlingStrategy;
using Core::UI::WithLoadingOverlay;
using Server::ResourceEnums;

// Compared with a product's Category exactly as spelt here. It both picks the products of the
// currency tab and sends a selected pack towards the platform's billing.
constexpr auto CurrencyCategory = "vellcash";
constexpr auto TimeLimitExceededKey = "CASHSHOP_POPUP_PURCHASE_FAIL_TEXT03";

ShopApi& Api() {
    return ServiceLocator::Get<ShopApi>();
}

/// Products without a priority come first.
ShopProductList ByPriority(ShopProductList products) {
    // The sort is stable, so products of equal priority keep the order in which they came:
    // priorities 2, none, 1 become none, 1, 2, and two products with 1 stay as they were listed.
    std::ranges::stable_sort(products, {}, [](const auto& product) { return product->Priority; });
    return products;
}

// All stands for the three categories of the table, not for the whole catalogue: a chain or a
// currency pack fails under every filter. With the filter Use, a product of "specialoffer" matches
// its category in the second entry but not the filter, so it is left out.
bool PassesFilter(const Server::ShopProduct& product, StoreItemsTabFilters filter) {
    using enum StoreItemsTabFilters;
    constexpr std::pair<StoreItemsTabFilters, std::string_view> Categories[] = {
        {PlayerPack, "playerpack"}, {SpecialOffer, "specialoffer"}, {Use, "use"}};
    return std::ranges::any_of(Categories, [&](const auto& entry) {
        return (filter == All || filter == entry.first) && product.Category == entry.second;
    });
}

// Starts the currency tab's chain: the catalogue's packs go out in a request for purchase
// information, and UpdateCurrencyInfo publishes the list that comes back with
// PubPurchaseInfoCompleteAction.
PubPurchaseInfoRequestAction FilterCurrencyTab(const ShopProductsUpdatedAction& action) {
    const std::string& store = ServiceLocator::Get<GameConfig>().Store;
    // A copy, since the action is const and its full list also serves the other handlers of the
    // same update.
    ShopProductList products = action.ShopProducts;
    std::erase_if(products, [&](const auto& product) {
        // The empty store is refused by a test of its own; by comparison alone, a product without
        // a store would pass whenever the configured store is empty too.
        return product->Category != CurrencyCategory || product->Store.empty() || product->Store != store;
    });
    return {ByPriority(std::move(products))};
}

/// Limited products first, each group by number from the highest.
ShopProductList SortProductsForItemsTab(ShopProductList products, const PurchaseInfosById& purchaseInfos) {
    // Pairs compare by the limit flag first and the number second, and std::greater puts true
    // before false. Limited 3, unlimited 9 and limited 7 come out as 7, 3, 9.
    std::ranges::stable_sort(products, std::greater(), [&](const auto& product) {
        return std::pair(ShopHandler::HasAnyLimits(product, purchaseInfos), product->Productid);
    });
    return products;
}

// Asks for the details of the products that inbox items refer to. The set drops duplicates, so ten
// items of one product give one number. An inbox without such references gives an empty request,
// which OnShopProductInfoRequested ignores.
ShopProductInfoRequestedAction OnInboxItemsUpdated(const InboxItemsUpdatedAction& action) {
    std::set<std::int64_t> ids;
    for (const auto& item : action.InboxItems) {
        if (!item || !item->Opts)
            continue;
        if (item->Opts->ProductId)
            ids.insert(*item->Opts->ProductId);
        // A chain number counts only above zero, while a product number is taken whenever it is
        // present. An item with both adds both.
        if (item->Opts->ChainId && *item->Opts->ChainId > 0)
            ids.insert(*item->Opts->ChainId);
    }
    return {{ids.begin(), ids.end()}};
}

// Decides what becomes of the popup that an error message covers: it stays in the history while
// the shop popup is marked persistent, and is dropped from it otherwise.
PreviousPopupHandlingStrategy ErrorStrategy(const ShopState& shop) {
    return shop.PersistentShopPopup ? PreviousPopupHandlingStrategy::HideAndKeepInHistory
                                    : PreviousPopupHandlingStrategy::HideAndRemoveFromHistory;
}

} // namespace

void ShopFlow::OnActivated() {
    // Each of these calls names a server resource, the action that announces its update and the
    // state member that belongs to it. The handlers registered below, and those of the store, work
    // from these actions.
    ConnectToResource<ShopDisplayUpdatedAction>(ResourceEnums::ShopDisplay, &ShopState::ShopDisplay);
    ConnectToResource<ShopProductInfosUpdatedAction>(ResourceEnums::ShopProductInfos, &ShopState::ShopProductInfos);
    ConnectToResource<ShopProductsUpdatedAction>(ResourceEnums::ShopProducts, &ShopState::ShopProducts);
    ConnectToResource<ShopPurchaseInfosUpdatedAction>(ResourceEnums::ShopPurchaseInfos, &ShopState::ShopPurchaseInfos);
    ConnectToResource<ShopTargetedInfoUpdatedAction>(ResourceEnums::ShopTargetedInfo, &ShopState::ShopTargetedInfo);

    Register(OnInboxItemsUpdated);
    Register(&ShopFlow::OnShopProductInfoRequested);
    Register(&ShopFlow::OnShopProductSelected);
    Register(&ShopFlow::OnCurrencyShopProductSelected);
    // These five tabs share one handler, which takes their common part, ShopTabProducts. The VIP
    // and chain tabs are registered apart, because the first loads no counters and the second
    // takes its products from the state.
    Register<ShopHotAndNewProductsTabOpenedAction, ShopCurrencyProductsTabOpenedAction,
             ShopPackagesProductsTabOpenedAction, ShopItemsProductsTabOpenedAction,
             ShopTargetedProductsTabOpenedAction>(&ShopFlow::OnShopPurchaseInfoRequested);
    Register(&ShopFlow::OnShopProductUpdated);
    Register(&ShopFlow::OnShopDisplayUpdated);
    // FilterItemsTab takes no action and reads the filter from the state, so the store must have
    // put the new filter into CurrentItemsFilter before this handler runs.
    Register<StoreItemsTabProductsNewFilterSelectedAction>(&ShopFlow::FilterItemsTab);
    // A second handler for ShopProductsUpdatedAction, next to OnShopProductUpdated: one catalogue
    // update refreshes both the items tab and the currency packs.
    Register(FilterCurrencyTab);
    Register(&ShopFlow::UpdateCurrencyInfo);
    Register(&ShopFlow::OnPurchaseComplete);
    Register(&ShopFlow::OpenCurrencyPopup);
    Register(&ShopFlow::ProceedPurchase);
    Register<FantasyTeamMainScreenOpenedAction>(
        [this] { return TryOpeningTargetedProductsPopup("MainScreenFantasyTeam"); });
    Register<ClubTeamMainScreenOpenedAction>([this] { return TryOpeningTargetedProductsPopup("MainScreenClubTeam"); });
    Register<ShopChainProductsTabOpenedAction>(&ShopFlow::OnShopChainProductsTabOpened);
    Register(&ShopFlow::OnShopVipProductsTabOpened);
}

// The action is taken by value, as in the other coroutines here, so that its lists live in the
// coroutine's frame across the waits.
Task<StoreItemsTabProductsFilteredAction> ShopFlow::OnShopProductUpdated(ShopProductsUpdatedAction action) {
    co_await FetchItemsOf(action.ShopProducts);
    // The catalogue as it stands once the rows have come, not the update's own list: of two updates in quick
    // succession, the earlier one's rows may come last, and its list would put the older catalogue back on the tab.
    co_return FilterItemsTab();
}

Task<ShopHotAndNewProductsUpdatedAction> ShopFlow::OnShopDisplayUpdated(ShopDisplayUpdatedAction action) {
    ShopProductList products;
    // Banner entries are gathered before popular ones. The later sort by priority is stable, so
    // this order still decides between products of equal priority.
    for (const auto* entries : {&action.Display->Banner, &action.Display->Popular}) {
        for (const auto& entry : *entries) {
            if (entry->Productid < 1)
                continue;
            // An entry whose product is in neither the cached details nor the catalogue is left
            // out; the tab shows what can be resolved at this moment.
            if (const auto product = GetState<ShopState>().GetProductInfo(entry->Productid))
                products.push_back(product);
        }
    }
    co_await FetchItemsOf(products);
    co_return {ByPriority(products)};
}

// Builds the items tab from the current state alone, which lets it serve both a change of filter
// and the end of a catalogue update. It filters a copy, so the catalogue in the state stays whole
// for the next filter.
StoreItemsTabProductsFilteredAction ShopFlow::FilterItemsTab() const {
    const auto& shop = GetState<ShopState>();
    ShopProductList products = shop.ShopProducts;
    std::erase_if(products, [&](const auto& product) { return !PassesFilter(*product, shop.CurrentItemsFilter); });
    return {SortProductsForItemsTab(std::move(products), shop.CachedShopPurchaseInfos)};
}

Task<CurrencyShopProductsUpdatedAction> ShopFlow::UpdateCurrencyInfo(PubPurchaseInfoCompleteAction action) {
    // The item rows are awaited before the packs are published, so that the list does not reach
    // the state ahead of the rows that describe its goods.
    co_await FetchItemsOf(action.ShopProducts);
    co_return {action.ShopProducts};
}

Task<UpdateTabDataLoadingAction> ShopFlow::OnShopPurchaseInfoRequested(ShopTabProducts tab) {
    ShopProductList detailed;
    // Item rows can be asked for only where the product's details are cached, since the item
    // numbers come from there. Other numbers are skipped here but still have their counters
    // requested below.
    for (const std::int64_t id : tab.ProductIds) {
        if (const auto* product = GetState<ShopState>().CachedShopProductInfos.TryGet(id))
            detailed.push_back(*product);
    }
    // The numbers are a parameter by value, so they belong to the coroutine's frame and stay valid
    // until the request is done. With an empty list the task ends without calling the server.
    const auto counters = [](std::vector<std::int64_t> ids) -> Task<> {
        if (!ids.empty())
            co_await Api().PostPurchaseInfo(ids);
    };
    std::vector<Task<>> loads;
    loads.push_back(counters(tab.ProductIds));
    // The fetch is told not to block while waiting, as the loading overlay below already spans
    // both loads.
    loads.push_back(FetchItemsOf(detailed, false));
    // The counters and rows load side by side, and the tab is reported as loaded once both have
    // ended. The outcome of the requests is not examined, so a refused one does not leave the tab
    // waiting.
    co_await WithLoadingOverlay(WhenAll(std::move(loads)));
    co_return {tab.Tab, true};
}

Task<UpdateTabDataLoadingAction> ShopFlow::OnShopVipProductsTabOpened(ShopVipProductsTabOpenedAction action) {
    ShopProductList detailed;
    for (const std::int64_t id : action.ProductIds) {
        if (const auto* product = GetState<ShopState>().CachedShopProductInfos.TryGet(id))
            detailed.push_back(*product);
    }
    // Only item rows are loaded for this tab, with the default blocking wait; no purchase counters
    // are requested here.
    co_await FetchItemsOf(detailed);
    co_return {ShopScreenTab::VipTab, true};
}

Task<UpdateTabDataLoadingAction> ShopFlow::OnShopChainProductsTabOpened() {
    // A copy, because the catalogue may be replaced in the state during the waits below, while the
    // loop must run over the chains whose counters were requested.
    const ShopProductList chains = GetState<ShopState>().ChainProducts;
    if (chains.empty())
        co_return {ShopScreenTab::ChainPackageTab, true};
    co_await WithLoadingOverlay(Api().PostPurchaseInfo(ShopHandler::ProductIds(chains)));

    std::vector<std::int64_t> unknown;
    for (const auto& chain : chains) {
        for (const auto& step : chain->Products) {
            // A step is added when neither the cache nor the catalogue knows its product, and only
            // once although several chains may share it. Steps 11, 12, 11 with 12 already known
            // give just 11.
            if (!GetState<ShopState>().GetProductInfo(step->ProductId) &&
                std::ranges::find(unknown, step->ProductId) == unknown.end())
                unknown.push_back(step->ProductId);
        }
    }
    co_await WithLoadingOverlay(Api().FetchProductInfo(unknown));
    co_return {ShopScreenTab::ChainPackageTab, true};
}

// Starts the request without waiting for it. The details reach the state through the
// ShopProductInfos resource connected in OnActivated, so there is nothing to return here.
void ShopFlow::OnShopProductInfoRequested(const ShopProductInfoRequestedAction& action) const {
    if (!action.ProductIds.empty())
        Api().FetchProductInfo(action.ProductIds).Forget();
}

Task<AnyAction> ShopFlow::TryOpeningTargetedProductsPopup(std::string tutorialName) {
    const auto& guides = ServiceLocator::Get<TutorialRegistry>().GetGuideData(tutorialName).GuideList;
    // Checked before any request: while a forced guide of this tutorial is due, the offer must not
    // open over it, and a separate action reports that it was held back.
    if (!TutorialHandler::GetGuidesForTutorial(guides, GetState<TutorialState>(), GuidePlayType::Forced).empty())
        co_return TargetedProductsBlockedByTutorialAction{};
    const auto offer = co_await Api().GetTargetShopItems();
    if (!offer.IsSuccess || !offer.Data || offer.Data->ProductIds.empty())
        co_return std::nullopt;
    const std::vector<std::int64_t> ids = offer.Data->ProductIds;
    // The counters have to be there before the selection is dispatched, and without them no offer
    // is shown. The numbers were copied from the answer above to serve both this call and the
    // lookup.
    if (!(co_await Api().PostPurchaseInfo(ids)).IsSuccess)
        co_return std::nullopt;
    // Numbers that the catalogue lacks drop out in GetShopProducts. The final true marks the popup
    // as persistent, which makes BuyWithGameCurrency bring the selection back after a refused
    // purchase.
    co_return ShopProductSelectedAction{GetState<ShopState>().GetShopProducts(ids), CashShopSource::TargetShopPopup,
                                        true};
}

// The store locks the shop screen on this same action, so each way out must lead to an action that
// unlocks it: either the sequence is finished here, or a currency pack is handed to
// OnCurrencyShopProductSelected, which ends in one.
Task<AnyAction> ShopFlow::OnShopProductSelected(ShopProductSelectedAction action) {
    using enum PreviousPopupHandlingStrategy;
    if (action.ShopProducts.size() != 1) {
        ShopProductList purchasable;
        for (const auto& product : action.ShopProducts) {
            // Each product's counters are refreshed, one request after another, before its limit
            // is judged. A product whose refresh fails is left out, as its cached counters may be
            // out of date. If none remains, no popup opens.
            const bool refreshed = (co_await Api().PostPurchaseInfo({product->Productid})).IsSuccess;
            if (refreshed &&
                ShopHandler::IsLimitedProductPurchasable(product, GetState<ShopState>().CachedShopPurchaseInfos))
                purchasable.push_back(product);
        }
        if (!purchasable.empty())
            co_await OpenPopup(ShopPurchasePopupConfig{purchasable, action.Source}, HideAndRemoveFromHistory);
        co_return ProductSelectionSequenceFinishedAction{};
    }

    const auto selected = action.ShopProducts.front();
    // Currency packs branch off before the lookup of details and limits, since they are paid
    // through the platform.
    if (selected->Category == CurrencyCategory)
        co_return CurrencyShopProductSelectedAction{selected};
    const auto product = GetState<ShopState>().GetProductInfo(selected->Productid);
    if (!product)
        co_return ProductSelectionSequenceFinishedAction{};
    // Counters are requested only for a product with limits; the short circuit spares others the
    // call. If the request fails, the selection ends without a popup.
    if (ShopHandler::IsProductLimited(*product) && !(co_await Api().PostPurchaseInfo({product->Productid})).IsSuccess)
        co_return ProductSelectionSequenceFinishedAction{};
    if (product->Category == ShopConstants::ProductCategoryTypeChain)
        co_await OpenPopup(ShopChainPurchasePopupConfig{}, HideAndRemoveFromHistory);
    else
        co_await OpenPopup(ShopPurchasePopupConfig{{selected}, action.Source}, HideAndRemoveFromHistory);
    co_return ProductSelectionSequenceFinishedAction{};
}

Task<AnyAction> ShopFlow::OnCurrencyShopProductSelected(CurrencyShopProductSelectedAction action) {
    const auto& items = GetState<StaticDataState>();
    // Captures the state by reference, so the second check below sees the rows that the fetch has
    // added in between.
    const auto isMissing = [&](const auto& item) { return !items.FindItemRow(std::to_string(item->Id)); };
    if (std::ranges::any_of(action.ShopProduct->Items, isMissing)) {
        co_await FetchItemsOf({action.ShopProduct});
        // A row still missing counts as a failed fetch, whether the call failed or the server left the row out: the
        // pack could neither be judged a mobile VIP nor show its goods.
        if (std::ranges::any_of(action.ShopProduct->Items, isMissing)) {
            co_await OpenPopup(GenericInfoPopupConfig{
                .PopupTitle = "ERROR",
                .PopupDescription = "Could not get static items information from server. please check it.",
                .EnabledButtons = InfoButtons::Confirm});
            co_return ProductSelectionSequenceFinishedAction{};
        }
    }
    // A mobile VIP pack is first shown in the purchase popup, and ProceedPurchase sends it to
    // billing once it is confirmed. Other packs go to billing straight away.
    if (ShopHandler::IsMobileVipProduct(action.ShopProduct, GetState<StaticDataState>())) {
        co_await OpenPopup(ShopPurchasePopupConfig{{action.ShopProduct}, CashShopSource::MobileCash});
        co_return ProductSelectionSequenceFinishedAction{};
    }
    co_return PubPurchaseRequestAction{action.ShopProduct};
}

Task<AnyAction> ShopFlow::ProceedPurchase(ShopItemProceedPurchaseAction action) {
    const auto& shop = GetState<ShopState>();
    // The product carried by the action wins over the selection; failing that, the first selected
    // product is bought. Both may be missing, for instance after the selection was cleared, and
    // then the result is null.
    const auto product = action.DataToGoBack
                             ? action.DataToGoBack
                             : (shop.SelectedShopProducts.empty() ? nullptr : shop.SelectedShopProducts.front());
    if (!product) {
        Core::Loggers::DefaultLogger.LogError("A purchase was confirmed with nothing selected");
        co_return std::nullopt;
    }
    // The time limit is checked again at the confirm, against the synchronized date rather than
    // the device's clock, since the offer may have run out while the popup was open.
    if (ShopHandler::IsTimeLimitExceeded(*product, GetStore<SyncTimeState::Store>().SynchronizedDate())) {
        OpenShopErrorPopup(LocalizeKey(TimeLimitExceededKey));
        co_return std::nullopt;
    }
    if (ShopHandler::IsMobileVipProduct(product, GetState<StaticDataState>())) {
        ClosePopup<ShopPurchasePopupConfig>();
        co_return PubPurchaseRequestAction{product};
    }
    // No wait lies between this test and the assignment below, so a second confirm cannot slip in
    // between them; it finds the flag set and ends without buying.
    if (_isBuying)
        co_return std::nullopt;
    _isBuying = true;
    // Clears the flag on each way out, an exception included. Awaiting the purchase in this
    // coroutine, rather than passing its task on, keeps the guard alive until the purchase is
    // over.
    const ScopeExit done([this] { _isBuying = false; });
    co_return co_await BuyWithGameCurrency(std::move(action), product);
}

Task<AnyAction> ShopFlow::BuyWithGameCurrency(ShopItemProceedPurchaseAction action, Ref<Server::ShopProduct> product) {
    using enum PreviousPopupHandlingStrategy;
    // Must come before the price is dereferenced below. Such a product cannot be charged for, so
    // the player gets a general error instead.
    if (!product->Price || product->Currency.empty()) {
        Core::Loggers::DefaultLogger.LogError("Shop product " + std::to_string(product->Productid) +
                                              " has no price or currency");
        OpenShopErrorPopup(LocalizeKey("COMMON_ERROR_INFO"));
        co_return std::nullopt;
    }
    // The quantity is widened before the multiplication, so a large quantity times a large price
    // does not overflow: 3 pieces at 500 make 1500.
    const BigInteger price = BigInteger(action.Quantity) * *product->Price;
    const auto check = ShopHandler::CheckEnoughCurrency(GetState<AccountState>().Currency(), price, product->Currency,
                                                        action.UsedStarPoints);
    const std::string type = action.TypeToGoBack.empty() ? ShopConstants::PopupTypePurchase : action.TypeToGoBack;
    // Filled in as a success at first; the branch for missing currency below turns it into a
    // failure with the missing amount. It is prepared here because the action's data serve both
    // outcomes.
    ShopPurchaseConfirmationPopupConfig outcome{.DataToBuy = product,
                                                .DataToGoBack = action.DataToGoBack,
                                                .TypeToGoBack = type,
                                                .SuccessfulPurchase = true,
                                                .Source = action.Source,
                                                .Quantity = action.Quantity};
    if (check.IsEnough) {
        const CurrencyItemID paidIn = ShopHandler::GetCurrencyItemId(product->Currency);
        // Reads the account anew at each call, so that the balance before the purchase can be
        // compared with the one that later reloads bring.
        const auto held = [this, paidIn] {
            return ShopHandler::GetCurrentCurrency(paidIn, GetState<AccountState>().Currency());
        };
        const BigInteger heldBefore = held();
        // Star points pay part of the price and do not lower this currency: a price of 1500 with
        // 200 points used charges 1300.
        const BigInteger charged = price - BigInteger(action.UsedStarPoints);
        // A refused purchase is delivered only once its message has been read. The popup that it was confirmed in
        // goes as the refusal comes, so that it lies under the message and closing the message shows the shop; it is
        // closed by its own type, since a chain's step is confirmed in the chain's popup.
        const auto closeConfirmation = [](const ApiError&) {
            if (Screens().OpenConfig<ShopChainPurchasePopupConfig>())
                ClosePopup<ShopChainPurchasePopupConfig>();
            else
                ClosePopup<ShopPurchasePopupConfig>();
            return false;
        };
        // A chain's step is sold, and counted, under the chain's number.
        const std::int64_t soldAs = action.OverrideProductId.value_or(product->Productid);
        const auto bought = co_await WithLoadingOverlay(Api()
                                                            .PostBuy(soldAs, action.Quantity, action.UsedStarPoints,
                                                                     action.Source, ShopConstants::BuyingReasonCommon)
                                                            .WithInterceptor(closeConfirmation)
                                                            .Send());
        bool isBought = bought.IsSuccess;
        // Only a failure that leaves the outcome open is looked into, and only if something was
        // charged. With 5000 held and 1300 charged, a balance of 3700 or less shows that the
        // purchase went through; with nothing charged, an unchanged balance would already pass
        // that test.
        if (!isBought && bought.Error->MayHaveBeenCarriedOut() && charged > BigInteger()) {
            // The reloads of the account show whether the price was taken, and so whether the goods wait in the inbox.
            // The purchase under way meanwhile keeps another confirm from buying again.
            isBought = co_await FindOutWhetherCarriedOut([&] { return held() <= heldBefore - charged; },
                                                         FlowCancellationToken());
            if (isBought) {
                // No reload brings the counters, which the lost answer held: a limit or a chain's step would be stale.
                co_await Api().PostPurchaseInfo({soldAs});
                // Shown after the notice of the lost answer, as the answer would have been.
                co_await WaitUntil(IsNoMessageUp, FlowCancellationToken());
            }
        }
        if (isBought) {
            // The popup is not awaited, so the request for the inbox count goes out while the
            // confirmation is still on screen.
            OpenPopup(std::move(outcome), HideAndRemoveFromHistory).Forget();
            // The goods wait in the inbox, whose count no answer of the purchase brings.
            co_return InboxItemsCountRequestedAction{};
        }
        if (!GetState<ShopState>().PersistentShopPopup)
            co_return std::nullopt;
        // The selection comes back once the refusal has been read and the popup has gone: shown at once, it would take
        // the message's place, and the closing still under way would take it away again.
        co_await WaitUntil([] { return !Screens().IsAnyPopupOpened(); }, FlowCancellationToken());
        const auto& shop = GetState<ShopState>();
        // Dispatching the selection again sends it through OnShopProductSelected, which refreshes
        // the counters of limited goods before it opens the popup. The persistent mark is kept, so
        // a further refusal returns here too.
        co_return ShopProductSelectedAction{shop.SelectedShopProducts, action.Source, true};
    }
    // Upper case on the product's side, so that the spelling of its currency does not matter in
    // the comparison with the constants.
    const std::string currency = Unicode::ToUpper(product->Currency);
    if (currency == ShopConstants::VellCash || currency == ShopConstants::MobileCash) {
        outcome.SuccessfulPurchase = false;
        // What is left after paying is negative when the money falls short, so the sign is turned:
        // -400 left is shown as 400 missing.
        outcome.MissingCurrency = (-check.LeftCurrency).ToString();
        OpenPopup(std::move(outcome), HideAndRemoveFromHistory).Forget();
        co_return std::nullopt;
    }
    OpenShopErrorPopup(check.ErrorKey.empty() ? "" : LocalizeKey(check.ErrorKey));
    co_return std::nullopt;
}

// Shows the message without waiting for it to be read, so callers go on and return at once.
void ShopFlow::OpenShopErrorPopup(std::string description) const {
    OpenPopup(GenericInfoPopupConfig::Message(std::move(description)), ErrorStrategy(GetState<ShopState>())).Forget();
}

Task<> ShopFlow::OpenCurrencyPopup(OpenCurrencyChargePopupAction action) {
    // The packs arrive only after the catalogue and the platform's purchase information, so the
    // list may still be empty when the popup is wanted. The shop is requested then, and the popup
    // opens afterwards whatever the answer was.
    if (GetState<ShopState>().CurrencyProducts->empty())
        co_await WithLoadingOverlay(Api().GetShop(-1));
    OpenPopup(CurrencyChargePopupConfig{.Source = action.Source}).Forget();
}

void ShopFlow::OnPurchaseComplete(const PubPurchaseCompleteAction& action) {
    // A mobile VIP gets the same confirmation popup as goods bought with game currency; its
    // quantity is fixed at one.
    if (ShopHandler::IsMobileVipProduct(action.Product, GetState<StaticDataState>())) {
        OpenPopup(ShopPurchaseConfirmationPopupConfig{.DataToBuy = action.Product,
                                                      .TypeToGoBack = ShopConstants::PopupTypePurchase,
                                                      .SuccessfulPurchase = true,
                                                      .Source = CashShopSource::MobileCash,
                                                      .Quantity = 1},
                  PreviousPopupHandlingStrategy::HideAndRemoveFromHistory)
            .Forget();
        return;
    }
    // Guards the front() below, which is undefined on an empty list. A pack without items ends
    // with no message.
    if (action.Product->Items.empty())
        return;
    // The message names the count of the first item alone: a pack of 100 and 5 reports 100.
    OpenPopup(GenericInfoPopupConfig{.PopupTitle = "$M_CASHSHOP_CHARGE_MC_SUCCESS_TITLE",
                                     .PopupDescription = "$M_CASHSHOP_CHARGE_MC_SUCCESS_INFO",
                                     .PopupDescriptionParam = std::to_string(action.Product->Items.front()->Count),
                                     .EnabledButtons = InfoButtons::Confirm})
        .Forget();
}

// An ordinary function that returns the fetch's task: the products are read in full before it
// returns, so a caller may pass a temporary list. Numbers shared by several products are passed on
// as often as they occur.
Task<> ShopFlow::FetchItemsOf(const ShopProductList& products, bool blockWhileWaiting) const {
    std::vector<std::string> codes;
    for (const auto& product : products) {
        for (const auto& item : product->Items)
            codes.push_back(std::to_string(item->Id));
    }
    return ServiceLocator::Get<StaticDataApiWrapper>().FetchStaticItems(GetState<StaticDataState>().Items, codes,
                                                                        blockWhileWaiting, FlowCancellationToken());
}

} // namespace VEXO::Game
