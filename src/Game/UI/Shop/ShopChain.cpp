/*
 * Draws the chained-packages tab and the contents of the chain popup. When ShopState changes, the
 * tab rebuilds its rows; each row asks ShopHandler for the chain's progress, shows the current
 * step and hands the chain to its strip, which fills one pooled step per product and then scrolls
 * to the current one. A click goes the other way, from row to tab by index, and leaves as a
 * dispatched selection. Purchase counters are read afresh from the store at each fill, and views
 * that wait for item rows subscribe to StaticDataState and redraw.
 */
#include "Game/UI/Shop/ShopChain.h"

#include "Core/UI/Slice.h"
#include "Engine/Base/Errors.h"
#include "Engine/Tasks/Waits.h"
#include "Game/Cdn/CdnManager.h"
#include "Game/Handlers/Shop/ShopLocalization.h"
#include "Game/Store/Shop/ShopState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/SyncTime/SyncTimeState.h"
#include "Game/UI/Hint/HintManager.h"

namespace VEXO::Game::UI {
namespace {

using StepState = ShopHandler::ChainStepState;

// The result may be null. SetProduct keeps it as it is, so price, icon and hint each test it
// before use.
Ref<Server::ShopProduct> FindProduct(const ShopState& shop, std::int64_t productId) {
    return ShopHandler::GetProductInfo(productId, shop.CachedShopProductInfos, shop.ShopProducts);
}

} // namespace

// The handler is bound to the step, not to a product: it reads the fields at the time of the tap,
// so a reused step tells of what it holds now.
void ShopChainPackagesScrollItem::OnCreate() {
    Button(GetNode()).SetOnClick([this] { ShowHint(); });
}

// Step and ChainStep both count from zero. The product and the hidden flag have to be stored
// before UpdateIcon runs at the end, as it takes no arguments and decides by those two fields.
void ShopChainPackagesScrollItem::SetProduct(const Data& data) {
    _productId = data.ProductId;
    _product = FindProduct(GetState<ShopState>(), data.ProductId);
    _isHidden = data.IsHidden;
    GetNode().SetName("step" + std::to_string(data.Step));

    const StepState state = ShopHandler::GetChainStepState(data.Step, data.ChainStep, data.IsHidden);
    // Indexed by the numeric value of the state, so the order here has to follow the enumerators,
    // and a new state needs an entry or the read runs past the end. Locked and hidden steps share
    // one text.
    constexpr const char* Keys[] = {"$M_CASHSHOP_CHAIN_NUM1_POPUP_COMPLETE", "$M_CASHSHOP_CHAIN_NUM2_POPUP_NOW",
                                    "$M_CASHSHOP_CHAIN_NUM3_POPUP_LOCK", "$M_CASHSHOP_CHAIN_NUM3_POPUP_LOCK"};
    // The label counts from one: Step 2 in a chain of five is shown with the arguments 3 and 5.
    _progressLabel->SetKey(Keys[static_cast<int>(state)], {data.Step + 1, data.MaxStep});
    _progressIconComplete->SetActive(state == StepState::Bought);
    _progressIconLock->SetActive(state == StepState::Locked || state == StepState::Hidden);
    _completeBg->SetActive(state == StepState::Bought);
    _unlockBg->SetActive(state == StepState::Current);
    _lockBg->SetActive(state == StepState::Locked);
    _unknownBg->SetActive(state == StepState::Hidden);
    _purchasedOverlay->SetActive(state == StepState::Bought);
    GetNode().Set("stepState", static_cast<int>(state));

    // The current step shows what it costs, unless the chain is over and nothing is left to buy.
    const bool showsPrice = state == StepState::Current && !data.IsChainOver && _product;
    // Both go off first because ShowPrice runs for the current step alone. Without this, a step
    // reused as bought or locked would keep the price of its earlier use.
    _currencyIcon->GetNode().SetActive(false);
    _price->GetNode().SetActive(false);
    if (showsPrice)
        ShowPrice(**_currencyIcon, **_price, *_product);

    UpdateIcon();
}

// An item row may arrive after SetProduct has run, so the icon is tried again whenever static data
// changes.
void ShopChainPackagesScrollItem::Start() {
    Subscribe<StaticDataState>(&ShopChainPackagesScrollItem::UpdateIcon);
}

void ShopChainPackagesScrollItem::UpdateIcon() {
    // Steps are reused from one strip to the next: one whose product is unknown, or that is still hidden, drops the
    // art of the step it showed before, and stops waiting for that step's item row.
    if (!_product || _isHidden) {
        // The row subscription and the image load are separate: dropping the first does not stop a
        // load already under way, hence the cancel as well.
        _productIcon = {};
        _icon->CancelCurrentAsyncTasks();
        _icon->GetNode().SetActive(false);
        return;
    }
    _productIcon.Show(GetStore<StaticDataState::Store>(), **_icon, *_product);
}

// A hidden step gets the generic title and description and no items, so a tap does not give its
// contents away.
void ShopChainPackagesScrollItem::ShowHint() const {
    if (!_product)
        return;
    RewardHintData hint;
    if (_isHidden) {
        hint.Title = ShopLocalization::GetHiddenHintTitle();
        hint.Description = ShopLocalization::GetHiddenHintDescription();
    } else {
        hint.Title = _product->Productname;
        hint.Description = DescriptionOf(*_product);
        for (const auto& item : _product->Items) {
            // Items without a row yet are left out. The hint is put together at the tap, so a
            // later tap picks up rows that have come in since.
            if (const auto row = GetState<StaticDataState>().FindItemRow(std::to_string(item->Id)))
                hint.Items.push_back({item->Id, row->Name, row->Icon, item->Count});
        }
    }
    // Below the step that was tapped rather than below the middle of the whole strip, so that the hint points at the
    // step it tells of.
    UI::ShowHint({GetNode(), HintOnBoundsPosition::Down, HintDirection::Down}, hint);
}

// Rebuilds the whole strip. The old steps go back to the pool before new ones are taken, and the
// exchange empties the list first, so it holds no released step.
void ShopChainPackagesScroll::SetChain(const Server::ShopProduct& chain) {
    for (const auto& item : std::exchange(_itemObjects, {}))
        _itemsPool.Release(item);
    const auto& shop = GetState<ShopState>();
    const std::int64_t chainStep = ShopHandler::GetChainStripStep(chain, shop.CachedShopPurchaseInfos);
    const bool isOver = ShopHandler::IsGivenChainPackageOver(chain, shop.CachedShopPurchaseInfos);
    const int length = static_cast<int>(chain.Products.size());
    GetNode().Set("wide", length < 4);
    for (int index = 0; index < length; ++index) {
        const auto& step = chain.Products.at(index);
        const auto item = _itemsPool.Get();
        // The position is set by hand, so the order on screen does not hang on which step the pool
        // hands out. _itemObjects is filled in the same order, and ScrollToCurrentStep relies on
        // that to find a step by its number.
        item->GetNode().SetSiblingIndex(index);
        item->SetProduct({.ProductId = step->ProductId,
                          .IsHidden = index > chainStep && step->Hidden,
                          .Step = index,
                          .ChainStep = chainStep,
                          .MaxStep = length,
                          .IsChainOver = isOver});
        _itemObjects.push_back(item);
    }
    // An empty chain must not get this far: the clamp to length - 1 would have an upper bound
    // below its lower one, and there would be no step to look up.
    if (length > 0)
        ScrollToCurrentStep(chainStep, length, _contentAwaitingTokenSource.Renew()).Forget();
}

Task<> ShopChainPackagesScroll::ScrollToCurrentStep(std::int64_t chainStep, int length, CancellationToken token) {
    // The component may be destroyed while the coroutine is suspended, so members are reached
    // through the handle, which is tested again after the waits.
    const Handle<ShopChainPackagesScroll> self = this;
    try {
        // The row lays its new steps out by the next frame, the first time and on every rebuild alike.
        co_await NextFrame(token);
        // The wait also ends when the component is gone, which is why it does not by itself prove
        // that there is a layout to measure.
        co_await WaitWhile([self] { return self && RectTransform(*self->_packagesContainer).Width() <= 0; }, token);
    } catch (const OperationCanceled&) {
        co_return;
    }
    if (!self)
        co_return;
    // A strip that fits its view has nowhere to move.
    const Bounds content = RectTransform(*_packagesContainer).WorldBounds();
    // Content and viewport are both measured in world space, so the two widths can be subtracted.
    // Content 1000 wide in a view of 400 gives an overflow of 600.
    const float overflow = content.Size().X - _scroll->Viewport().WorldBounds().Size().X;
    if (overflow <= 0)
        co_return;
    // The current step's own place in the row, the gaps between the steps before it included.
    const auto current = static_cast<std::size_t>(std::clamp<std::int64_t>(chainStep, 0, length - 1));
    const float offset = RectTransform(_itemObjects.at(current)->GetNode()).WorldBounds().Min.X - content.Min.X;
    // With an overflow of 600, a step 300 from the start gives 0.5 and lands at the left edge. One
    // at 750 would give 1.25 and is held at 1, so the last steps stop at the strip's right end.
    _scroll->SetNormalizedPosition(std::clamp(offset / overflow, 0.f, 1.f));
}

void ShopChainItem::OnCreate() {
    Button(GetNode()).SetOnClick([this] {
        if (_onClicked)
            _onClicked(Index);
    });
}

// The callback captures the tab, so a row lying in the pool must not keep it.
void ShopChainItem::OnRelease() {
    _onClicked = {};
}

// Leaves the chain's name alone, which is why SetData may set it before calling this.
void ShopChainItem::Clear() {
    _name->SetText("");
    _description->SetText("");
    _progressLabel->SetText("");
    for (const auto& line : *_extraInfoDisplays) {
        line->SetText("");
        line->GetNode().SetActive(false);
    }
    _currencyIcon->GetNode().SetActive(false);
    _price->GetNode().SetActive(false);
    _icon->CancelCurrentAsyncTasks();
    _icon->GetNode().SetActive(false);
    _soldOutOverlay->SetActive(false);
    _packages->GetNode().SetActive(false);
}

void ShopChainItem::SetData(const BuyableItemData& data) {
    Index = data.Index;
    _onClicked = data.ItemClickedAction;
    const auto& chain = data.ProductData;
    GetNode().SetName("chain" + std::to_string(chain->Productid));
    _chainName->SetText(chain->Productname);
    // A reused row shows nothing of the chain it showed before, even while this one's counters are missing.
    Clear();
    const auto& shop = GetState<ShopState>();
    const auto progress =
        ShopHandler::GetChainProgress(chain, shop.CachedShopPurchaseInfos, shop.CachedShopProductInfos,
                                      shop.ShopProducts, GetStore<SyncTimeState::Store>().SynchronizedDate());
    // Without progress the row stays as it is now: the chain's name alone, though still clickable.
    if (!progress)
        return;
    const auto& current = *progress->Current;
    _name->SetText(current.Productname);
    UpdateProductIcon(current);
    ShowPrice(**_currencyIcon, **_price, current);
    // Has to come before SetupGetExtraInfo, which reads this overlay's state to choose the wording
    // of the server line.
    _soldOutOverlay->SetActive(progress->IsSoldOut);
    _progressLabel->SetText(
        ShopLocalization::GetChainProgressLabel(progress->IsOver, static_cast<int>(progress->Step), progress->Length));
    // The limits come from the chain's own counters, while name, icon, price and description are
    // those of the current step.
    SetupGetExtraInfo(
        *chain, ShopHandler::GetItemServerRemainInfo(chain, shop.CachedShopPurchaseInfos.ValueOr(chain->Productid)),
        progress->IsAvailable, progress->LimitLeft);
    _description->SetMarkup(DescriptionOf(current));
    _packages->GetNode().SetActive(true);
    _packages->SetChain(*chain);
}

void ShopChainPopupDescription::Setup(const Ref<Server::ShopProduct>& chain, const Server::ShopProduct& product) {
    _name->SetText(product.Productname);
    _description->SetMarkup(DescriptionOf(product));

    const auto info = GetState<ShopState>().CachedShopPurchaseInfos.ValueOr(chain->Productid);
    const bool hasEnd = chain->Active && chain->Active->End;
    const std::string time = hasEnd ? ShopLocalization::GetChainTimeLimit(*chain->Active->End) : "";
    std::string count;
    std::string server;
    if (info) {
        const auto own = ShopHandler::GetItemRemainInfo(chain, info);
        if (own.MaxCount > 0)
            count = ShopLocalization::GetChainCountLimit(own.MaxCount, own.CurrentCount);
        const auto serverInfo = ShopHandler::GetItemServerRemainInfo(chain, info);
        const auto step = info->Step.value_or(0);
        // True strictly between the first step and the end: in a chain of three, steps 1 and 2
        // count, 0 and 3 do not.
        const bool inProgress = info->Step && step > 0 && step < static_cast<std::int64_t>(chain->Products.size());
        if (serverInfo.MaxCount > 0)
            server = ShopLocalization::GetChainServerLimit(serverInfo, inProgress);
    }
    _timeLimitText->SetText(time);
    _countLimitText->SetText(count);
    _serverLimitText->SetText(server);
    _serverLimitContainer->SetActive(!server.empty());
    // Time and count share one container, which stays as long as either has text.
    _timeCountLimitContainer->SetActive(!time.empty() || !count.empty());
}

void ShopChainPopupProductItem::SetData(std::int64_t itemId, const Server::StaticITEM& row, std::int64_t count) {
    _amount->SetText("x" + std::to_string(count));
    _name->SetText(row.Name);
    _icon->SetSpriteAsync(CdnManager::GetItemSmallIcon(std::to_string(itemId), row.Icon)).Forget();
}

void ShopChainPopupItemsContainer::Start() {
    Subscribe<StaticDataState>(&ShopChainPopupItemsContainer::UpdateItems);
}

void ShopChainPopupItemsContainer::SetProduct(Ref<Server::ShopProduct> product) {
    _product = std::move(product);
    UpdateItems();
}

void ShopChainPopupItemsContainer::UpdateItems() {
    if (!_product)
        return;
    for (const auto& row : std::exchange(_itemObjects, {}))
        _itemsPool.Release(row);
    // A product that names an item twice shows a row for each, in its order, as the step's hint does.
    for (const auto& item : _product->Items) {
        const auto row = GetState<StaticDataState>().FindItemRow(std::to_string(item->Id));
        if (!row)
            continue;
        const auto view = _itemsPool.Get();
        // The position is the number of rows shown so far, not the index in Items. If the second
        // of three items has no row yet, the third takes position 1; once that row arrives, the
        // rebuild puts everything in order.
        view->GetNode().SetSiblingIndex(static_cast<int>(_itemObjects.size()));
        view->SetData(item->Id, *row, item->Count);
        _itemObjects.push_back(view);
    }
}

/// The chained-packages tab: a row for each chain, once the chains' counters and steps have arrived.
class ShopChainPackagesTab final : public Core::UI::Slice {
    void Start() override {
        // The rows follow the counters too, which every purchase of a step changes.
        Subscribe<StaticDataState>([this] { GetNode().Set("hasProbabilityLink", !ShopOddsLink().empty()); },
                                   StaticDataState::DataGroupContentsProbLink);
        Subscribe<ShopState>(&ShopChainPackagesTab::OnShopUpdate);
    }

    void OnOpenAnimationFinished() override {
        Slice::OnOpenAnimationFinished();
        Dispatch(ShopChainProductsTabOpenedAction{});
    }

    void Clear() override {
        if (_list->IsInitialized())
            _list->CleanUp();
        Slice::Clear();
    }

    void OnShopUpdate() {
        const auto& shop = GetState<ShopState>();
        if (!shop.IsTabDataLoaded(ShopScreenTab::ChainPackageTab)) {
            _reveal.Wait();
            _list->ShowLoading();
            return;
        }
        // Kept as a member because the row builder and later clicks both look chains up by index.
        // It is replaced before Show, so count and contents come from the same list.
        _chains = shop.ChainProducts;
        _list->Show<ShopChainItem>(static_cast<int>(_chains.size()), [this](ShopChainItem& row, int index) {
            row.SetData({index, _chains.at(index), [this](int at) { OnItemClicked(at); }});
        });
        _reveal.Shown(**_list, !_chains.empty());
    }

    void OnItemClicked(int index) const {
        // The chain popup reads the selection from the store: a second one while the first still fetches its counters
        // would open the first's popup on the second's chain.
        if (GetState<ShopState>().ShopScreenState == ScreenState::Locked)
            return;
        // The index comes from a row, and the list may have been replaced since that row was
        // filled.
        if (index < 0 || index >= static_cast<int>(_chains.size()))
            return;
        Dispatch(ShopProductSelectedAction{{_chains[index]}, CashShopSource::MobileCash, false});
    }

    Bound<GridAdaptiveScroll> _list{this, "grid"};
    ShopProductList _chains;
    ShopTabReveal _reveal;
};

VEXO_COMPONENT(ShopChainPackagesTab)
VEXO_COMPONENT(ShopChainPackagesScrollItem)
VEXO_COMPONENT(ShopChainPackagesScroll)
VEXO_COMPONENT(ShopChainItem)
VEXO_COMPONENT(ShopChainPopupDescription)
VEXO_COMPONENT(ShopChainPopupProductItem)
VEXO_COMPONENT(ShopChainPopupItemsContainer)

} // namespace VEXO::Game::UI
