/*
 * Lets the user choose among the offered products, set a quantity and confirm the purchase. The
 * item rows in the static data are the gate: a product is filled in only once each of its items
 * has a row. Filling sets the balance, limits and quantity choices, and each change of quantity
 * then updates the buttons and the total. The tab index selects the product that Shown returns,
 * and a second, optional index records which one is filled in. Confirming dispatches the product
 * with its quantity, and closing dispatches the end of the sequence.
 */
#include "Core/UI/Popup.h"
#include "Game/Handlers/Items/ItemsHandler.h"
#include "Game/Navigation/ShopPopups.h"
#include "Game/Store/Account/AccountState.h"
#include "Game/Store/Shop/ShopState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/UI/CommonComponents/ComponentPool.h"
#include "Game/UI/CommonComponents/LinkButton.h"
#include "Game/UI/CommonComponents/TabNavigation.h"
#include "Game/UI/Shop/ShopItems.h"
#include "Game/UI/Vip/VipLists.h"

#include <algorithm>

namespace VEXO::Game::UI {

/// A product, or a choice of several as tabs, with its contents, price, balance and limits, and the quantity to buy.
/// Confirming hands the purchase to the shop; closing ends the selection.
class ShopPurchasePopup final : public Core::UI::PopupOf<ShopPurchasePopupConfig> {
    void Start() override {
        const auto config = GetConfig();
        _title->SetKey(config->Source == CashShopSource::TargetShopPopup ? "$M_POPUP_TARGETSHOP_TITLE"
                                                                         : "$M_CASHSHOP_PRODUCT_TITLE");
        const std::size_t products = config->Products.size();
        _tabsBar->SetActive(products > 1);
        // The tab buttons are a set bound from the layout, so those without a product are hidden
        // and skipped: with three products and five buttons, the last two go. A single product
        // needs no tabs, and its button stays hidden with the bar.
        for (std::size_t index = 0; index < _tabButtons->size(); ++index) {
            const auto& button = (*_tabButtons)[index];
            button->GetNode().SetActive(products > 1 && index < products);
            if (index >= products)
                continue;
            button->GetNode().Set("text", config->Products[index]->Productname);
            button->AddOnClickAction([this, index] {
                _productIndex = static_cast<int>(index);
                // Clearing the filled index forces a new fill even when the tapped tab is the
                // current one, which also sets the quantity back to its starting value.
                _filledIndex.reset();
                UpdateProduct();
            });
        }
        _closeButton->SetOnClick([] { CloseSequence(); });
        _externalLinkButton->SetLinkByLocalizationKey("M_CASHSHOP_CHARGE_INTRO_LOOTBOX_LINK");
        // The choices open in a row under the quantity, inside the popup rather than over it, so the quantity
        // button that opens them closes them too: there is no background to tap them away by.
        _quantityButton->SetOnClick([this] { _quantityOverlay->SetActive(!_quantityOverlay->IsActiveSelf()); });
        _decreaseButton->SetOnClick([this] {
            if (_minQuantity < _currentQuantity)
                SetQuantity(_currentQuantity - 1);
        });
        _increaseButton->SetOnClick([this] {
            if (_currentQuantity < _maxQuantity)
                SetQuantity(_currentQuantity + 1);
        });
        _confirmButton->SetOnClick([this] { Confirm(); });
        _quantityOverlay->SetActive(false);
        // Start fills nothing itself: a fill comes through this subscription, narrowed to the item
        // rows, or through a tap on a tab.
        Subscribe<StaticDataState>(&ShopPurchasePopup::UpdateProduct, StaticDataState::DataGroupItems);
    }

    void OnAndroidBackButton() override { CloseSequence(); }

    static void CloseSequence() {
        Close({});
        Dispatch(PurchaseSequenceFinishedAction{});
    }

    // The list must hold at least one product, since at() throws for an index outside it.
    Ref<Server::ShopProduct> Shown() const { return GetConfig()->Products.at(_productIndex); }

    /// Fills the product once all its item rows are there; until then nothing of it can be bought.
    void UpdateProduct() {
        const auto product = Shown();
        std::vector<Ref<Server::StaticITEM>> rows;
        for (const auto& item : product->Items) {
            // One missing row stops the fill with confirm disabled; a later update of the item
            // rows runs the whole check again. A product with no items passes it at once.
            const auto row = GetState<StaticDataState>().FindItemRow(std::to_string(item->Id));
            if (!row) {
                _confirmButton->SetInteractable(false);
                return;
            }
            rows.push_back(row);
        }
        // Rows that arrive for other products leave a filled one as it is, a pressed confirm included.
        if (_filledIndex == _productIndex)
            return;
        _filledIndex = _productIndex;
        Fill(*product, rows);
    }

    void Fill(const Server::ShopProduct& product, const std::vector<Ref<Server::StaticITEM>>& rows) {
        // The old rows and buttons return to their pools before new ones are taken, so that they
        // can be used again. The exchange empties each list first, so no released handle stays in
        // it.
        for (const auto& row : std::exchange(_itemRows, {}))
            _itemRowPool.Release(row);
        for (const auto& button : std::exchange(_quantityButtons, {}))
            _quantityButtonPool.Release(button);

        _name->SetText(product.Productname);
        // A product without a description of its own falls back to a key made from its id: 1234
        // gives PRODUCTDESC_1234.
        _description->SetMarkup(product.Productdesc.empty() ? "PRODUCTDESC_" + std::to_string(product.Productid)
                                                            : product.Productdesc);
        _productIcon.Show(GetStore<StaticDataState::Store>(), **_icon, product);
        const bool isVip = std::ranges::any_of(rows, [](const auto& row) { return ItemsHandler::IsVipItem(*row); });
        // Several items get a row each; a single VIP item gets one row with its benefits in place
        // of an item; any other product hides the contents.
        if (product.Items.size() > 1) {
            for (const auto& item : product.Items) {
                const auto row = _itemRowPool.Get();
                row->SetData(item);
                _itemRows.push_back(row);
            }
        } else if (isVip) {
            const auto row = _itemRowPool.Get();
            row->SetData(nullptr, VipBenefitText(product));
            _itemRows.push_back(row);
        }
        _contents->SetActive(product.Items.size() > 1 || isVip);

        const std::string price = product.Price ? product.Price->ToString() : "";
        _price->SetValue(price);
        _unitPrice->SetValue(price);
        const bool hasCurrency = !product.Currency.empty();
        _priceIcon->GetNode().SetActive(hasCurrency);
        _totalIcon->GetNode().SetActive(hasCurrency);
        if (hasCurrency) {
            const CurrencyItemID currency = ShopHandler::GetCurrencyItemId(product.Currency);
            _priceIcon->SetCurrency(currency);
            _totalIcon->SetCurrency(currency);
            _balanceIcon->SetCurrency(currency);
            // Has to be known before SetUpQuantities, which ends in UpdateTotal and its comparison
            // with this balance.
            _currentCurrencyValue = ShopHandler::GetCurrentCurrency(currency, GetState<AccountState>().Currency());
            _balance->SetValue(_currentCurrencyValue);
        }
        _limitsDisplay->SetProduct(Shown(), isVip);
        // The one place that can enable confirm. The limits display must have been given the
        // product first, as the answer comes from it.
        _confirmButton->SetInteractable(!_limitsDisplay->AreLimitsExceeded());
        SetUpQuantities(product,
                        std::ranges::any_of(rows, [](const auto& row) { return ItemsHandler::IsMobileVipItem(*row); }));
    }

    /// What the grade of a VIP product brings, a benefit a line. The grade is the level of the item that the product
    /// is named after, or the first.
    static std::string VipBenefitText(const Server::ShopProduct& product) {
        const auto& statics = GetState<StaticDataState>();
        const auto item = statics.FindItemRow(product.Id);
        // Without an item row or a level the grade is 1. The benefits are keyed by the level as
        // text, so level 3 looks up the key 3; a missing table or grade gives an empty text.
        const std::int64_t level = item && item->ItemLv ? *item->ItemLv : 1;
        const auto& benefits = statics.VipBenefits.Get();
        const auto* grade = benefits ? benefits->TryGet(std::to_string(level)) : nullptr;
        std::string text;
        if (!grade)
            return text;
        for (const VipBenefitData& line : BenefitTexts(**grade, true, false, false))
            text += BenefitLine(line) + "\n";
        if (!text.empty())
            text.pop_back();
        return text;
    }

    /// The choices run up to the smallest remainder of the product's limits, at most ten. Every limit that the
    /// product has is checked, not only the first of its total, daily and per-account counts: the server refuses a
    /// quantity over any of them, and a choice that can only be refused is not offered.
    void SetUpQuantities(const Server::ShopProduct& product, bool isMobileVip) {
        const int remaining =
            isMobileVip ? 1
                        : ShopHandler::GetRemainingPurchases(
                              product, GetState<ShopState>().CachedShopPurchaseInfos.ValueOr(product.Productid));
        _minQuantity = ShopConstants::MinPurchaseSelectableCount;
        // With 4 purchases left the choices are 1 to 4, and a larger remainder is cut to the
        // constant. With none left the maximum is 0 or below, so no choices are made and the
        // increase button stays disabled.
        _maxQuantity = std::min(remaining, ShopConstants::MaxPurchaseSelectableCount);
        if (remaining <= 0) {
            SetQuantity(1);
            return;
        }
        for (int quantity = 1; quantity <= _maxQuantity; ++quantity) {
            const auto button = _quantityButtonPool.Get();
            button->GetNode().SetName("quantity" + std::to_string(quantity));
            // The position is set from the quantity, so the choices stand in ascending order
            // whatever order the pool hands its buttons out in.
            button->GetNode().SetSiblingIndex(quantity);
            button->SetText(std::to_string(quantity));
            button->SetOnClick([this, quantity] {
                SetQuantity(quantity);
                _quantityOverlay->SetActive(false);
            });
            _quantityButtons.push_back(button);
        }
        SetQuantity(_minQuantity);
    }

    // Takes the quantity as given, so the callers keep it in range. The button at index 0 stands
    // for quantity 1, hence the index plus one in the highlight.
    void SetQuantity(int quantity) {
        _currentQuantity = quantity;
        _quantityText->SetText(std::to_string(quantity));
        _decreaseButton->SetInteractable(_minQuantity < quantity);
        _increaseButton->SetInteractable(quantity < _maxQuantity);
        for (std::size_t index = 0; index < _quantityButtons.size(); ++index)
            _quantityButtons[index]->SetHighlights(static_cast<int>(index) + 1 == quantity);
        UpdateTotal();
    }

    void UpdateTotal() const {
        const auto product = Shown();
        // Multiplied as BigInteger, so a large price cannot overflow an int. A price of 120 times
        // 3 is 360: a balance of 360 covers it, 359 marks it unaffordable, and so does a missing
        // price.
        const std::optional<BigInteger> total =
            product->Price ? std::optional(BigInteger(_currentQuantity) * *product->Price) : std::nullopt;
        _total->SetValue(total ? total->ToString() : "");
        GetNode().Set("unaffordable", !total || *total > _currentCurrencyValue);
    }

    void Confirm() const {
        // Stays disabled until a product is filled in again, which keeps a second tap from
        // dispatching the same purchase.
        _confirmButton->SetInteractable(false);
        Dispatch(ShopItemProceedPurchaseAction{.Quantity = _currentQuantity,
                                               .DataToGoBack = Shown(),
                                               .TypeToGoBack = ShopConstants::PopupTypePurchase,
                                               .Source = GetConfig()->Source});
    }

    Bound<LocalizedText> _title{this, "title"};
    Bound<Node> _tabsBar{this, "tabsBar"};
    Bound<std::vector<Handle<TabButton>>> _tabButtons{this, "tabButtons"};
    Bound<Button> _closeButton{this, "closeButton"};
    Bound<CdnImage> _icon{this, "icon"};
    Bound<LocalizedText> _name{this, "productName"};
    Bound<LocalizedText> _description{this, "description"};
    Bound<Node> _contents{this, "contents"};
    ComponentPool<ShopProductItemInfo> _itemRowPool{this, "itemRowTemplate", "itemRows"};
    Bound<CurrencyIcon> _priceIcon{this, "priceIcon"};
    Bound<CurrencyValueDisplay> _price{this, "price"};
    Bound<CurrencyIcon> _balanceIcon{this, "balanceIcon"};
    Bound<CurrencyValueDisplay> _balance{this, "balance"};
    Bound<CurrencyValueDisplay> _unitPrice{this, "unitPrice"};
    Bound<CurrencyIcon> _totalIcon{this, "totalIcon"};
    Bound<CurrencyValueDisplay> _total{this, "total"};
    Bound<ShopProductLimitsDisplay> _limitsDisplay{this, "limitsDisplay"};
    Bound<LocalizedText> _quantityText{this, "quantityText"};
    Bound<Button> _quantityButton{this, "quantityButton"};
    Bound<Button> _decreaseButton{this, "decreaseButton"};
    Bound<Button> _increaseButton{this, "increaseButton"};
    Bound<Node> _quantityOverlay{this, "quantityOverlay"};
    ComponentPool<QuantityButton> _quantityButtonPool{this, "quantityButtonTemplate", "quantityOverlay"};
    Bound<Button> _confirmButton{this, "confirmButton"};
    Bound<LinkButton> _externalLinkButton{this, "externalLinkButton"};

    int _productIndex = 0;
    // Empty means that the current product still has to be filled in; an empty optional equals no
    // index.
    std::optional<int> _filledIndex;
    int _currentQuantity = 1;
    int _minQuantity = 1;
    int _maxQuantity = 1;
    BigInteger _currentCurrencyValue;
    std::vector<Handle<ShopProductItemInfo>> _itemRows;
    std::vector<Handle<QuantityButton>> _quantityButtons;
    ShopProductIcon _productIcon;
};
VEXO_SCREEN(ShopPurchasePopup)

} // namespace VEXO::Game::UI
