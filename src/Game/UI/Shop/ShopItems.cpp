/*
 * Supplies the parts that shop rows share, namely price, icon, limits and extra lines, together
 * with the plain and VIP rows built from them. Rows are reused, so each SetData writes over what
 * the row showed before, reading counters from ShopState and the time from SyncTimeState. Art and
 * names that depend on item rows arrive by subscription: the subscription is held in a _watch
 * field, and replacing it ends the wait for the earlier product. The limits display also refreshes
 * itself, on new counters and on each time update.
 */
#include "Game/UI/Shop/ShopItems.h"

#include "Game/Cdn/CdnManager.h"
#include "Game/Handlers/Shop/ShopBillingCurrencies.h"
#include "Game/Handlers/Shop/ShopLocalization.h"
#include "Game/Localization/Localization.h"
#include "Game/Store/Shop/ShopState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/SyncTime/SyncTimeState.h"

#include <algorithm>

namespace VEXO::Game::UI {

// Empty while the links have not arrived, and the chained-packages tab takes an empty result to
// mean there is no link to offer.
std::string ShopOddsLink() {
    const auto& links =
        Core::ServiceLocator::Get<Core::Store::StoreRegistry>().GetState<StaticDataState>().ContentsProbLink.Get();
    return links ? links->ValueOr("SHOP") : "";
}

// Works on its own copy of the list, so the caller's stays whole. A product without the flag
// counts as not flagged and is kept.
ShopProductList CurrencyPacksToList(ShopProductList products) {
    std::erase_if(products, [](const auto& product) { return product->Isgooglepoint.value_or(false); });
    return products;
}

// A product without a description gets a key made from its id: Productid 12 gives PRODUCTDESC_12.
std::string DescriptionOf(const Server::ShopProduct& product) {
    return product.Productdesc.empty() ? "PRODUCTDESC_" + std::to_string(product.Productid) : product.Productdesc;
}

// The currency decides whether anything shows. A product with a currency but no price still shows
// its icon, beside an empty value.
void ShowPrice(CurrencyIcon& icon, CurrencyValueDisplay& price, const Server::ShopProduct& product) {
    const bool hasCurrency = !product.Currency.empty();
    icon.GetNode().SetActive(hasCurrency);
    price.GetNode().SetActive(hasCurrency);
    if (!hasCurrency)
        return;
    icon.SetCurrency(ShopHandler::GetCurrencyItemId(product.Currency), CurrencyIconsRegistry::Size::Small,
                     ShopHandler::CanCurrencyBeCombined(product));
    price.SetValue(product.Price ? product.Price->ToString() : "");
}
namespace {

constexpr auto CurrencyCategory = "vellcash";

// Null when the store holds no counters for the product, so callers have to test for it.
Ref<Server::ShopPurchaseInfo> PurchaseInfoOf(const ShopState& shop, const Server::ShopProduct& product) {
    return shop.CachedShopPurchaseInfos.ValueOr(product.Productid);
}

} // namespace

void ShopProductLimitsDisplay::Start() {
    Subscribe<SyncTimeState>(&ShopProductLimitsDisplay::OnSyncTimeUpdate);
    Subscribe<ShopState>(&ShopProductLimitsDisplay::OnShopUpdated);
}

// ShopState changes for many reasons, so the display is rebuilt only if the counters differ from
// those it was last drawn with.
void ShopProductLimitsDisplay::OnShopUpdated() {
    // A purchase brings new counters without any change to the product itself.
    if (_shopProduct && PurchaseInfoOf(GetState<ShopState>(), *_shopProduct) != _purchaseInfo)
        SetProduct(_shopProduct, _isVip);
}

void ShopProductLimitsDisplay::SetProduct(Ref<Server::ShopProduct> product, bool isVip) {
    _shopProduct = std::move(product);
    _isVip = isVip;
    _purchaseInfo = _shopProduct ? PurchaseInfoOf(GetState<ShopState>(), *_shopProduct) : nullptr;
    if (!_purchaseInfo) {
        _timeLimit->SetActive(false);
        _accountCountLimit->SetActive(false);
        _serverCountLimit->SetActive(false);
        return;
    }
    _isSoldOut = false;
    _remainingTime = {};

    const auto remain = ShopHandler::GetItemRemainInfo(_shopProduct, _purchaseInfo);
    // -1 stands for no limit of the buyer's own, and 0 for one that is used up. With a maximum of
    // 3 and 3 bought, left is 0: the product is sold out and the line still shows, with a zero.
    int left = -1;
    if (remain.MaxCount >= 1) {
        left = remain.MaxCount - remain.CurrentCount;
        _isSoldOut = left < 1;
    }
    const auto server = ShopHandler::GetItemServerRemainInfo(_shopProduct, _purchaseInfo);
    bool showsServerLine = false;
    if (server.MaxCount >= 1) {
        const int serverLeft = server.MaxCount - server.CurrentCount;
        // Either limit is enough to sell the product out, so the server's count adds to the result
        // above and never takes it back.
        _isSoldOut = _isSoldOut || serverLeft < 1;
        showsServerLine = serverLeft >= 0;
    }
    // A VIP product without a window is judged by its counts alone.
    const bool hasWindow = _shopProduct->Limit && _shopProduct->Limit->Time;
    _hasTimeLimit = hasWindow;
    _timeLimit->SetActive(_hasTimeLimit || _isVip);
    _accountCountLimit->SetActive(!_isVip && left >= 0);
    _serverCountLimit->SetActive(showsServerLine);
    if (showsServerLine)
        _serverCountLimitText->SetText(ShopLocalization::ItemRemainInfoToText(server));
    if (!_isVip && left >= 0) {
        _accountCountLimitText->SetKey(_purchaseInfo->CountDaily ? "$M_CASHSHOP_PRODUCT_LIMIT_COUNT_PER_DAILY"
                                                                 : "$M_LIMIT_COUNT_PER_ACCOUNT_COUNT_NEW",
                                       {std::to_string(left)});
        if (_isSoldOut)
            _timeLimitText->SetKey("$M_CASHSHOP_CONDITION_PURCHASE_IMPOSSIBLE");
    }
    // Fills the time line at once instead of waiting for the next time update. It has to follow
    // the SetActive calls above, because the countdown is skipped while its line is off.
    if (_hasTimeLimit || _isVip)
        OnSyncTimeUpdate();
}

// Runs on each time update and at the end of SetProduct. A VIP product shows its duration and end
// date; a product with a window counts down to it.
void ShopProductLimitsDisplay::OnSyncTimeUpdate() {
    if (!_shopProduct)
        return;
    if (_isVip) {
        const auto row = GetState<StaticDataState>().FindItemRow(_shopProduct->Id);
        // A missing row or duration counts as zero minutes, and without an end date the current
        // time stands in for it.
        const std::int64_t minutes = row ? row->DurationTime.value_or(0) : 0;
        const DateTime end = _shopProduct->Active && _shopProduct->Active->End
                                 ? *_shopProduct->Active->End
                                 : GetStore<SyncTimeState::Store>().SynchronizedDate();
        _timeLimitText->SetText(LocalizeKey("M_CASHSHOP_SP_LIMIT_TIME") +
                                ShopLocalization::GetTimeString(TimeSpan::FromMinutes(static_cast<double>(minutes))) +
                                ShopLocalization::GetChainTimeLimit(end));
    }
    if (!_hasTimeLimit || !_timeLimit->IsActive())
        return;
    // Stored, not just shown: AreLimitsExceeded judges the window by this value, so its answer is
    // as fresh as the last update that got this far.
    _remainingTime = *_shopProduct->Limit->Time - GetStore<SyncTimeState::Store>().SynchronizedDate();
    if (_remainingTime <= TimeSpan())
        _timeLimitText->SetKey("$M_CASHSHOP_CONDITION_PURCHASE_IMPOSSIBLE");
    else
        _timeLimitText->SetKey("$M_CASHSHOP_PRODUCT_LIMIT_TIME_1", {ShopLocalization::GetTimeString(_remainingTime)});
}

// The counts were settled in SetProduct and the window at the last countdown. A window with
// exactly nothing left is already over.
bool ShopProductLimitsDisplay::AreLimitsExceeded() const {
    return _isSoldOut || (_hasTimeLimit && _remainingTime <= TimeSpan());
}

// A product with art of its own loads it directly. One with the default icon borrows the art of
// its first item, which may have to wait for that item's row, and one without items shows no icon.
void ShopProductIcon::Show(const StaticDataState::Store& staticData, CdnImage& icon,
                           const Server::ShopProduct& product) {
    // The earlier wait and load are ended before anything new starts. Otherwise a late answer for
    // the product shown before could land on this one.
    _watch = {};
    icon.CancelCurrentAsyncTasks();
    icon.GetNode().SetActive(false);
    if (product.Icon != ShopConstants::DefaultProductIconString) {
        icon.GetNode().SetActive(true);
        icon.SetSpriteAsync(CdnManager::GetItemProductIcon(product.Icon)).Forget();
        return;
    }
    if (product.Items.empty())
        return;
    // The row can arrive after the image is gone, so the callback holds a handle and tests it, not
    // a plain reference.
    const Handle<CdnImage> target = &icon;
    _watch = staticData.SelectItem(std::to_string(product.Items.front()->Id))
                 .Subscribe([target](const Ref<Server::StaticITEM>& row) {
                     // No row yet leaves the icon off. The subscription stays, so the art appears
                     // once the row comes in.
                     if (!row || !target)
                         return;
                     target->GetNode().SetActive(true);
                     target->SetSpriteAsync(CdnManager::GetItemIcon(std::to_string(row->ItemId), row->Icon)).Forget();
                 });
}

void ShopDefaultScrollItem::OnCreate() {
    Button(GetNode()).SetOnClick([this] {
        if (_onClicked)
            _onClicked(Index);
    });
}

// A pooled cell lets go of the callback, and with it whatever the list's owner captured; the click
// handler tests for an empty one.
void ShopDefaultScrollItem::OnRelease() {
    _onClicked = {};
}

// The index is stored for the click, which hands it back to the owner of the list; the cell itself
// does not act on the product.
void ShopDefaultScrollItem::SetData(int index, const Ref<Server::ShopProduct>& product,
                                    std::function<void(int)> onClicked, bool isDarkTheme) {
    Index = index;
    _onClicked = std::move(onClicked);
    GetNode().SetName("product" + std::to_string(product->Productid));
    GetNode().Set("darkTheme", isDarkTheme);
    const auto& shop = GetState<ShopState>();
    _name->SetText(ShopHandler::GetProductName(product->Productid, shop.CachedShopProductInfos, shop.ShopProducts));
    _productIcon.Show(GetStore<StaticDataState::Store>(), **_icon, *product);
    ShowPrice(*product);
    _limitsDisplay->SetProduct(product, false);
}

// Set on the grid, not on single cells: one limited product is enough to turn it on for all of
// them.
void ShopDefaultScrollItem::ReserveRoomForLimits(const GridAdaptiveScroll& grid, const ShopProductList& products) {
    grid.GetNode().Set("reservesLimits", std::ranges::any_of(products, [](const auto& product) {
                           return ShopHandler::IsProductLimited(*product);
                       }));
}

// Within this class the name hides the free ShowPrice, so cells get this version, which also
// handles products priced in the store's money.
void ShopDefaultScrollItem::ShowPrice(const Server::ShopProduct& product) {
    // A reused cell starts from nothing: no earlier product's prefix, postfix, country, grouping or store text.
    _price->SetPrefix("");
    _price->SetPostfix("");
    _price->SetShowAll(false);
    GetNode().Set("priceCountry", 0);
    GetNode().Set("isStorePriced", false);
    GetNode().Set("storePrice", "");
    const bool hasCurrency = !product.Currency.empty();
    _currencyIcon->GetNode().SetActive(hasCurrency);
    _price->GetNode().SetActive(hasCurrency);
    if (!hasCurrency)
        return;
    // These products are sold for real money, so the icon of a game currency is taken away again.
    // What remains is either the catalogue's number or the store's text, never both.
    if (product.Category == CurrencyCategory) {
        _currencyIcon->GetNode().SetActive(false);
        // Until the store has told its price text, the catalogue's number is shown whole, beside the country of the
        // region's money.
        if (product.FormatPrice.empty()) {
            GetNode().Set("priceCountry", static_cast<int>(ShopBillingCurrencies::GetPriceTypeIcon(
                                              Core::ServiceLocator::Get<Localization>().GetRegion())));
            _price->SetShowAll(true);
            _price->SetValue(product.Price ? product.Price->ToString() : "");
            return;
        }
        // The store's own text, as it stands: no grouping of ours may touch its separators.
        const auto signs =
            ShopBillingCurrencies::Signs(LocalizeKey("MONEY_CNY"), LocalizeKey("MONEY_KRW"), LocalizeKey("MONEY_USD"));
        const auto info = ShopBillingCurrencies::GetPriceInfo(product.FormatPrice, signs);
        // The number display is switched off because the text reaches the node as a property, put
        // together again from the prefix, value and postfix it was split into.
        _price->GetNode().SetActive(false);
        GetNode().Set("priceCountry", static_cast<int>(info.Icon));
        GetNode().Set("storePrice", info.Prefix + info.Value + info.Postfix);
        GetNode().Set("isStorePriced", true);
        return;
    }
    _currencyIcon->SetCurrency(ShopHandler::GetCurrencyItemId(product.Currency), CurrencyIconsRegistry::Size::Small,
                               ShopHandler::CanCurrencyBeCombined(product));
    _price->SetValue(product.Price ? product.Price->ToString() : "");
}

// Ready text wins over the item. With neither, the line is hidden; with an item alone, the text
// waits for the item's row.
void ShopProductItemInfo::SetData(Ref<Server::ShopProductItem> item, const std::string& readyText) {
    // Dropped before the early return too, or a row arriving late for the earlier item would
    // overwrite the ready text.
    _watch = {};
    if (!readyText.empty() || !item) {
        GetNode().SetActive(!readyText.empty());
        _text->SetText(readyText);
        return;
    }
    const Handle<ShopProductItemInfo> self = this;
    // The callback keeps the item alive through its capture, since the count is needed whenever
    // the row arrives. A count of 3 gives the row's name followed by " x 3"; until there is a row,
    // the line stays hidden.
    _watch = GetStore<StaticDataState::Store>()
                 .SelectItem(std::to_string(item->Id))
                 .Subscribe([self, item](const Ref<Server::StaticITEM>& row) {
                     if (!self)
                         return;
                     self->GetNode().SetActive(row != nullptr);
                     self->_text->SetText(row ? row->Name + " x " + std::to_string(item->Count) : "");
                 });
}

VEXO_COMPONENT(ShopProductLimitsDisplay)
VEXO_COMPONENT(ShopDefaultScrollItem)
VEXO_COMPONENT(ShopProductItemInfo)
VEXO_COMPONENT(QuantityButton)

void ShopItemWithExtraInfo::UpdateProductIcon(const Server::ShopProduct& product) {
    _productIcon.Show(GetStore<StaticDataState::Store>(), **_icon, product);
}

// Collects the lines that apply, in the order server limit, time left, own limit, and then deals
// them out to the displays. An unavailable product gets a single line in place of the last two.
void ShopItemWithExtraInfo::SetupGetExtraInfo(const Server::ShopProduct& product,
                                              const ShopHandler::ItemRemainInfo& serverInfo, bool isAvailable,
                                              int limitLeft) const {
    std::vector<std::string> lines;
    if (serverInfo.MaxCount > 0) {
        // The wording depends on the sold-out overlay, so callers have to set that before they
        // call this.
        lines.push_back(ShopLocalization::ItemRemainInfoToText(
            serverInfo, _soldOutOverlay->IsActiveSelf() ? "M_LIMIT_COUNT_PER_SERVER_BUY_POPUP_COUNT_OVER" : ""));
    }
    if (isAvailable) {
        const auto time = product.Limit ? product.Limit->Time : std::nullopt;
        if (time) {
            if (std::string left =
                    ShopLocalization::CalculateLeftTime(time, GetStore<SyncTimeState::Store>().SynchronizedDate());
                !left.empty())
                lines.push_back(std::move(left));
        }
        if (limitLeft >= 1)
            lines.push_back(ShopLocalization::GetAccountPurchaseLimitExtraInfo(limitLeft));
    } else {
        lines.push_back(ShopLocalization::GetImpossiblePurchaseConditionExtraInfo());
    }
    // Runs over the displays, not the lines: two lines on three displays leave the third blank and
    // off, and lines beyond the last display are dropped.
    for (std::size_t k = 0; k < _extraInfoDisplays->size(); ++k) {
        const std::string text = k < lines.size() ? lines[k] : "";
        (*_extraInfoDisplays)[k]->SetText(text);
        (*_extraInfoDisplays)[k]->GetNode().SetActive(!text.empty());
    }
}

void ShopVipItem::OnCreate() {
    Button(GetNode()).SetOnClick([this] {
        if (_onClicked)
            _onClicked(Index);
    });
}

void ShopVipItem::SetData(const BuyableItemData& data) {
    Index = data.Index;
    _onClicked = data.ItemClickedAction;
    const Server::ShopProduct& product = *data.ProductData;
    GetNode().SetName("product" + std::to_string(product.Productid));
    _name->SetText(product.Productname);
    _description->SetMarkup(DescriptionOf(product));
    UpdateProductIcon(product);
    ShowPrice(**_currencyIcon, **_price, product);

    const auto info = GetState<ShopState>().CachedShopPurchaseInfos.ValueOr(product.Productid);
    const auto remain = ShopHandler::GetItemRemainInfo(data.ProductData, info);
    // Means something only with a maximum of at least 1, which is why both uses below test
    // MaxCount. A maximum of 2 with 2 bought leaves 0 and makes the product unavailable.
    const int left = remain.MaxCount - remain.CurrentCount;
    const bool isAvailable =
        !((remain.MaxCount > 0 && left < 1) ||
          ShopHandler::IsTimeLimitExceeded(product, GetStore<SyncTimeState::Store>().SynchronizedDate()));
    // Comes first because SetupGetExtraInfo reads the overlay back.
    _soldOutOverlay->SetActive(!isAvailable);
    // Without a limit of its own the product passes 0, which adds no line, as only a remainder of
    // 1 or more is shown.
    SetupGetExtraInfo(product, ShopHandler::GetItemServerRemainInfo(data.ProductData, info), isAvailable,
                      remain.MaxCount < 1 ? 0 : left);
}

VEXO_COMPONENT(ShopVipItem)

} // namespace VEXO::Game::UI
